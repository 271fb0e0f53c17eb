/*
 * Binds one clip to the parts of one object, keeps its clock, and turns that clock into event
 * names and pose values. The constructor resolves the track paths once, so later calls work from
 * the bindings. Advance moves the clock and collects the events crossed; Sample then reads the
 * clock and writes to a pose, leaving the transforms to the caller. The clock isn't wrapped for
 * loops, so both the pass number and the place within the pass are derived from it.
 */
#include "engine/anim/ClipPlayback.h"

#include <cmath>

#include "engine/core/Log.h"

namespace engine {
namespace {
// A tiny looping clip under a long frame would otherwise fire its events thousands of times.
constexpr int kMaxPassesPerStep = 64;
}  // namespace

// `clip` must not be null here, as its tracks are read at once; a playback without a clip comes
// from the default constructor.
ClipPlayback::ClipPlayback(GameObject& root, std::shared_ptr<const AnimationClip> clip, bool loop)
    : clip_(std::move(clip)), loop_(loop) {
    for (size_t i = 0; i < clip_->tracks().size(); ++i) {
        const AnimationTrack& track = clip_->tracks()[i];
        Transform* t = track.path.empty() ? &root.transform() : root.transform().Find(track.path);
        if (!t) {
            log::Warning("Animation '" + clip_->name() + "' on '" + root.name() + "': no part '" + track.path + "'");
            continue;
        }
        for (const Binding& b : bindings_)
            if (b.part.get() == &t->gameObject()) distinctParts_ = false;
        // The track index is stored because skipped tracks leave `bindings_` shorter than the
        // clip's list.
        bindings_.push_back({i, Ref<GameObject>(t->gameObject()), {}});
    }
}

void ClipPlayback::Restart(float atSeconds) {
    time_ = atSeconds;
    startOpen_ = true;
}

void ClipPlayback::Advance(float seconds, std::vector<std::string>& fired) {
    if (!clip_ || seconds <= 0) return;
    const float length = clip_->length();
    const float from = time_;
    time_ += seconds;
    const bool includeFrom = startOpen_;
    startOpen_ = false;
    const auto& events = clip_->events();
    if (events.empty()) return;
    auto inWindow = [&](float at, float to) { return (at > from || (includeFrom && at == from)) && at <= to; };

    if (!loop_ || length <= 0) {
        // With length 1, a step from 0.9 to 1.2 covers (0.9, 1]. The next starts at 1.2, beyond
        // the clamped end, so nothing fires twice.
        const float to = std::min(time_, length);
        for (const auto& e : events)
            if (inWindow(e.time, to)) fired.push_back(e.functionName);
        return;
    }
    // With length 2, a step from 3.5 to 6.5 tries passes 1 to 3; an event at 0.5 falls at 2.5, 4.5
    // and 6.5, and the last two fire.
    const double firstPass = std::floor(from / length);
    const double lastPass = std::min<double>(std::floor(time_ / length), firstPass + kMaxPassesPerStep);
    for (double pass = firstPass; pass <= lastPass; ++pass)
        for (const auto& e : events)
            if (inWindow(static_cast<float>(pass * length + e.time), time_)) fired.push_back(e.functionName);
}

float ClipPlayback::normalizedTime() const {
    const float length = clip_ ? clip_->length() : 0;
    return length > 0 ? time_ / length : 1.0f;
}

bool ClipPlayback::finished() const { return clip_ && !loop_ && time_ >= clip_->length(); }

float ClipPlayback::ClipTime() const {
    const float length = clip_->length();
    if (length <= 0) return 0;
    if (!loop_) return std::min(time_, length);
    // At exactly one length a loop samples time 0, where a clip that does not loop holds its end.
    return std::fmod(time_, length);
}

void ClipPlayback::Sample(AnimationPose& out) const {
    if (!clip_) return;
    const float t = ClipTime();
    // Into an empty pose, parts no two tracks share are new: no need to look for them.
    const bool fresh = out.empty() && distinctParts_;
    size_t next = 0;  // where the next part sits when `out` was sampled from this clip before
    for (const auto& b : bindings_) {
        GameObject* part = b.part.get();
        if (!part) continue;
        if (b.track >= clip_->tracks().size()) continue;
        const PartSample s = clip_->tracks()[b.track].Sample(t, b.memo);
        AnimationPose::Part& p = fresh ? out.Append(*part) : out.At(*part, next++);
        // Only the channels this track has are written, so tracks sharing a part combine, the
        // later one winning where both set a channel.
        if (s.position) p.hasPosition = true, p.position = *s.position;
        if (s.rotation) p.hasRotation = true, p.rotation = *s.rotation;
        if (s.scale) p.hasScale = true, p.scale = *s.scale;
    }
}

std::vector<GameObject*> ClipPlayback::Parts() const {
    std::vector<GameObject*> out;
    for (const auto& b : bindings_)
        if (GameObject* p = b.part.get()) out.push_back(p);
    return out;
}

}  // namespace engine
