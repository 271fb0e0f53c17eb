/*
 * Keeps a table of voice slots in which a voice's number is its index, so slots are reused but not
 * removed. Play stores the time at which the clip will end, and IsPlaying compares that with the
 * time its caller passes in.
 */
#include "engine/audio/RecordingBackend.h"

namespace engine {

int RecordingBackend::OpenVoice() {
    for (size_t i = 0; i < voices_.size(); ++i)
        if (!voices_[i].open) {
            voices_[i] = Voice{.open = true};
            return static_cast<int>(i);
        }
    voices_.push_back(Voice{.open = true});
    return static_cast<int>(voices_.size() - 1);
}

RecordingBackend::Voice* RecordingBackend::Find(int voice) {
    if (voice < 0 || voice >= static_cast<int>(voices_.size()) || !voices_[voice].open) return nullptr;
    return &voices_[voice];
}

void RecordingBackend::CloseVoice(int voice) {
    // Resetting the slot also clears `open`, so later calls with this number are ignored until
    // OpenVoice hands it out again.
    if (Voice* v = Find(voice)) *v = Voice{};
}

void RecordingBackend::Play(int voice, const AudioClip& clip, float, bool loop, double now) {
    if (Voice* v = Find(voice)) {
        v->playing = true;
        v->loop = loop;
        v->endsAt = now + clip.length();
    }
}

void RecordingBackend::PlayOneShot(const AudioClip&, float, double) {}

void RecordingBackend::Stop(int voice) {
    if (Voice* v = Find(voice)) v->playing = false;
}

void RecordingBackend::SetVolume(int, float) {}

bool RecordingBackend::IsPlaying(int voice, double now) const {
    if (voice < 0 || voice >= static_cast<int>(voices_.size())) return false;
    const Voice& v = voices_[voice];
    // A 2 s clip played at 10 counts as playing until just before 12; a looping one ignores
    // endsAt.
    return v.open && v.playing && (v.loop || now < v.endsAt);
}

}  // namespace engine
