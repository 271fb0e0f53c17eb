/*
 * Keeps a list of named clips and runs at most one of them through a ClipPlayback. Play builds a
 * new playback and poses the object at once; Advance then moves it by the entry's speed, applies
 * the pose and dispatches the events. `playing_` stays set after a clip finishes, and only Stop
 * clears it, so "playing" also needs the playback to be unfinished.
 */
#include "engine/anim/LegacyAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

void LegacyAnimation::AddClip(std::shared_ptr<const AnimationClip> clip, std::string name) {
    if (!clip) return;
    if (name.empty()) name = clip->name();
    if (default_.empty()) default_ = name;
    for (auto& e : clips_)
        if (e.name == name) {
            // Replacing the clip keeps the entry's index and speed. A playback already under way
            // holds its own pointer and goes on with the old clip.
            e.clip = std::move(clip);
            return;
        }
    clips_.push_back({std::move(name), std::move(clip), 1});
}

const LegacyAnimation::Entry* LegacyAnimation::Find(std::string_view name) const {
    for (const auto& e : clips_)
        if (e.name == name) return &e;
    return nullptr;
}

std::shared_ptr<const AnimationClip> LegacyAnimation::GetClip(std::string_view name) const {
    const Entry* e = Find(name);
    return e ? e->clip : nullptr;
}

void LegacyAnimation::SetDefaultClip(std::string_view name) { default_ = std::string(name); }

void LegacyAnimation::SetSpeed(std::string_view name, float speed) {
    for (auto& e : clips_)
        if (e.name == name) e.speed = speed < 0 ? 0 : speed;
}

bool LegacyAnimation::Play(std::string_view name) {
    const Entry* e = Find(name);
    if (!e) {
        log::Warning("Animation on '" + gameObject().name() + "' has no clip '" + std::string(name) + "'");
        return false;
    }
    // An index outlives the reallocation that AddClip may cause, which a pointer would not;
    // entries are never removed, so it stays valid.
    const int index = static_cast<int>(e - clips_.data());
    if (index == playing_ && !playback_.finished()) return true;
    playing_ = index;
    playback_ = ClipPlayback(gameObject(), e->clip, e->clip->loop());
    playback_.Restart();
    AnimationPose pose;
    // Sampling does not consume events, so those at time 0 still wait for the first Advance.
    playback_.Sample(pose);
    pose.Apply();
    return true;
}

bool LegacyAnimation::Play() { return !default_.empty() && Play(default_); }

void LegacyAnimation::Rewind(std::string_view name) {
    const Entry* e = Find(name);
    // This also revives a finished clip, since `playing_` still points at it.
    if (e && static_cast<int>(e - clips_.data()) == playing_) playback_.Restart();
}

void LegacyAnimation::Stop() {
    playing_ = -1;
    playback_ = {};
}

bool LegacyAnimation::IsPlaying(std::string_view name) const {
    return playing_ >= 0 && clips_[playing_].name == name && !playback_.finished();
}

bool LegacyAnimation::isPlaying() const { return playing_ >= 0 && !playback_.finished(); }

void LegacyAnimation::Start() {
    if (playAutomatically_ && playing_ < 0) Play();
}

void LegacyAnimation::Advance(float seconds) {
    if (playing_ < 0 || seconds <= 0 || playback_.finished()) return;
    std::vector<std::string> fired;
    playback_.Advance(seconds * clips_[playing_].speed, fired);
    AnimationPose pose;
    playback_.Sample(pose);
    pose.Apply();
    // Dispatched last, so the events go out with this step's pose already applied.
    Dispatch(fired);
}

}  // namespace engine
