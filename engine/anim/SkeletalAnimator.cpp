/*
 * Plays a skinned model's named clips, one at a time with an optional cross-fade, and writes the
 * result into the renderer's pose. Play looks the clip up in the model and makes it current,
 * handing the old playback or a frozen copy of the pose to the fade. Each Advance then steps the
 * outgoing and current clips, collects the events they pass, poses the skeleton and only then
 * sends the events.
 */
#include "engine/anim/SkeletalAnimator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Model.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace engine {
namespace {

// A tiny looping clip under a long frame would otherwise fire its events thousands of times.
constexpr double kMaxPassesPerStep = 8;

}  // namespace

SkinnedMeshRenderer* SkeletalAnimator::Renderer() const { return gameObject().GetComponent<SkinnedMeshRenderer>(); }

bool SkeletalAnimator::HasClip(std::string_view clip) const {
    const SkinnedMeshRenderer* r = Renderer();
    return r && r->model() && r->model()->FindClip(clip);
}

bool SkeletalAnimator::IsLooping(std::string_view clip) const {
    const auto it = looping_.find(clip);
    return it != looping_.end() && it->second;
}

void SkeletalAnimator::AddEvent(std::string_view clip, float clipSeconds, std::string functionName) {
    auto& list = events_[std::string(clip)];
    // Events at the same time stay in the order they were added.
    const auto at = std::upper_bound(list.begin(), list.end(), clipSeconds,
                                     [](float t, const AnimationEvent& e) { return t < e.time; });
    list.insert(at, {clipSeconds, std::move(functionName)});
}

bool SkeletalAnimator::Play(std::string_view clip, float fadeSeconds, float startSeconds) {
    SkinnedMeshRenderer* r = Renderer();
    const SkeletalClip* found = r && r->model() ? r->model()->FindClip(clip) : nullptr;
    // A missing clip is logged once per name and leaves whatever is playing untouched.
    if (!found) {
        if (std::find(reported_.begin(), reported_.end(), clip) == reported_.end()) {
            reported_.emplace_back(clip);
            log::Error("No clip '" + std::string(clip) + "' for '" + gameObject().name() + "'");
        }
        return false;
    }
    if (fadeSeconds > 0) {
        // The outgoing clip keeps running through the fade. If a fade is already under way, the
        // pose on screen is a mix that no single clip can give, so it is copied and held as the
        // source instead.
        if (current_.clip && fadeDuration_ <= 0) {
            previous_ = std::move(current_);
        } else {
            previous_ = {};
            frozen_ = r->pose();
        }
        fadeDuration_ = fadeSeconds;
        fadeElapsed_ = 0;
    } else {
        previous_ = {};
        fadeDuration_ = 0;
    }
    // The rate returns to 1, dropping any set by LandAt, and the open start lets an event exactly
    // at the start time fire on the next step.
    current_ = {r->model(), found, std::string(clip), std::max(startSeconds, 0.0f), 1, IsLooping(clip), true};
    ApplyPose();
    return true;
}

float SkeletalAnimator::clipTime() const {
    return current_.clip ? current_.clip->ClipTime(current_.time, current_.loop) : 0;
}

float SkeletalAnimator::normalizedTime() const {
    if (!current_.clip) return 0;
    // Loops count on past 1; a clip of zero duration reads as 1.
    return current_.clip->duration > 0 ? current_.time / current_.clip->duration : 1.0f;
}

bool SkeletalAnimator::finished() const {
    return current_.clip && !current_.loop && current_.time >= current_.clip->duration;
}

// Sets the playback rate so the clip reaches `clipSeconds` after `inSeconds`. In a 1 s loop at
// 0.8, landing at 0.2 is 0.4 ahead through the wrap, so doing it in 0.2 s needs rate 2. The rate
// stays until changed; a target already behind in a clip that does not loop gives 0, which holds
// it still.
void SkeletalAnimator::LandAt(float clipSeconds, float inSeconds) {
    if (!current_.clip) return;
    const float duration = current_.clip->duration;
    float ahead = clipSeconds - clipTime();
    if (current_.loop && ahead < 0 && duration > 0) ahead += duration;
    if (inSeconds <= 0) {
        // Straight there: no events on the way, as with a restart.
        current_.time += std::max(ahead, 0.0f);
        current_.startOpen = true;
        ApplyPose();
        return;
    }
    current_.rate = std::max(ahead, 0.0f) / inSeconds;
}

void SkeletalAnimator::Step(Playback& p, float seconds, std::vector<std::string>& fired) const {
    const float step = seconds * p.rate;
    if (!p.clip || step <= 0) return;
    const float from = p.time;
    p.time += step;
    const bool includeFrom = p.startOpen;
    p.startOpen = false;
    const auto it = events_.find(p.name);
    if (it == events_.end()) return;
    const float length = p.clip->duration;
    // The start is left out because the previous step already covered it, except right after a
    // restart or jump.
    auto inWindow = [&](float at, float to) { return (at > from || (includeFrom && at == from)) && at <= to; };
    if (!p.loop || length <= 0) {
        // Time runs on past the end of a clip that does not loop, but its events are cut off at
        // the length.
        const float to = std::min(p.time, length);
        for (const auto& e : it->second)
            if (inWindow(e.time, to)) fired.push_back(e.functionName);
        return;
    }
    const double firstPass = std::floor(from / length);
    const double lastPass = std::min<double>(std::floor(p.time / length), firstPass + kMaxPassesPerStep);
    // Event times are shifted by whole passes to match the unwrapped time. Going from 0.9 to 2.1
    // in a 1 s loop, an event at 0 fires at 1.0 and 2.0. The cap limits only the events; the time
    // has already moved the full step.
    for (double pass = firstPass; pass <= lastPass; ++pass)
        for (const auto& e : it->second)
            if (inWindow(static_cast<float>(pass * length + e.time), p.time)) fired.push_back(e.functionName);
}

void SkeletalAnimator::Advance(float seconds) {
    if (!current_.clip || seconds <= 0) return;
    std::vector<std::string> fired;
    if (previous_.clip) Step(previous_, seconds, fired);
    Step(current_, seconds, fired);
    if (fadeDuration_ > 0) {
        fadeElapsed_ += seconds;
        if (fadeElapsed_ >= fadeDuration_) {
            fadeDuration_ = 0;
            previous_ = {};
        }
    }
    ApplyPose();
    // Sent last because a handler may call Play, which replaces the playbacks and the fade.
    Dispatch(fired);
}

void SkeletalAnimator::ApplyPose() {
    SkinnedMeshRenderer* r = Renderer();
    // The clip belongs to the model it was found in, so nothing is posed once the renderer shows
    // another.
    if (!r || !r->model() || !current_.clip || r->model() != current_.model) return;
    const Skeleton& skeleton = r->model()->skeleton;
    SkeletonPose& pose = r->pose();
    if (fadeDuration_ <= 0) {
        // Starting from rest keeps the last frame's pose from showing through wherever the clip
        // sets nothing.
        pose.local = skeleton.rest;
        current_.clip->Sample(current_.clip->ClipTime(current_.time, current_.loop), pose);
        pose.Update(skeleton);
        return;
    }
    to_.local = skeleton.rest;
    current_.clip->Sample(current_.clip->ClipTime(current_.time, current_.loop), to_);
    if (previous_.clip) {
        from_.local = skeleton.rest;
        previous_.clip->Sample(previous_.clip->ClipTime(previous_.time, previous_.loop), from_);
    } else {
        // A frozen pose whose bone count does not match the skeleton is replaced by rest.
        from_.local = frozen_.local.size() == skeleton.size() ? frozen_.local : skeleton.rest;
    }
    // The weight is 0 when the fade starts, and 0.05 s into a 0.2 s fade it is 0.25. Advance
    // clears the duration once the fade is complete, so the division never sees zero.
    BlendPoses(from_, to_, fadeElapsed_ / fadeDuration_, pose);
    pose.Update(skeleton);
}

}  // namespace engine
