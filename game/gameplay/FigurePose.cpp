/*
 * Remembers the clip shown now and the one before it, and turns them into a skeleton pose only
 * when asked. Show and React just record clips and times; PoseNow does the sampling, run from the
 * renderer's draw hook that Start sets or called directly. A reaction is shown through Show as
 * well, so it fades in like other clips.
 */
#include "game/gameplay/FigurePose.h"

#include <algorithm>

#include "engine/anim/SkeletalClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Model.h"
#include "engine/render/SkinnedMeshRenderer.h"

const engine::SkeletalClip* FigurePose::Find(std::string_view clip) const {
    const engine::SkinnedMeshRenderer* r = body.get();
    return r && r->model() ? r->model()->FindClip(clip) : nullptr;
}

bool FigurePose::Has(std::string_view clip) const { return Find(clip) != nullptr; }

float FigurePose::Duration(std::string_view clip) const {
    const engine::SkeletalClip* c = Find(clip);
    return c ? c->duration : 0;
}

const ClipMarks& FigurePose::Marks(std::string_view clip) const {
    static const FigureMarks kNone;
    return (marks ? *marks : kNone).Of(clip);
}

void FigurePose::Show(std::string_view clip, float seconds, bool loop, float fadeSeconds) {
    if (clip != current_.name) {
        const engine::SkeletalClip* found = Find(clip);
        // An unknown clip changes nothing: the old one stays, at its old time.
        if (!found) return;
        // previous_ keeps the time it was last shown at, so the fade leaves from a held pose.
        previous_ = current_;
        current_ = {found, std::string(clip), 0, loop};
        fadeSeconds_ = previous_.clip ? fadeSeconds : 0;
        fadeStart_ = engine::Time::time();
    }
    current_.time = std::max(seconds, 0.0f);
    current_.loop = loop;
}

void FigurePose::React(std::string_view clip) {
    if (!Has(clip)) return;
    reaction_ = std::string(clip);
    reactionStart_ = engine::Time::time();
}

bool FigurePose::ShowReaction() {
    if (reaction_.empty()) return false;
    const float t = static_cast<float>(engine::Time::time() - reactionStart_);
    // At exactly the clip's length the last pose still shows; only past it is the reaction
    // cleared.
    if (t > Duration(reaction_)) {
        reaction_.clear();
        return false;
    }
    Show(reaction_, t, false);
    return true;
}

void FigurePose::Sample(const Shown& shown, engine::SkeletonPose& pose) const {
    // Starting from rest keeps joints from carrying over what an earlier sample left in this pose.
    pose.local = body->model()->skeleton.rest;
    shown.clip->Sample(shown.clip->ClipTime(shown.time, shown.loop), pose);
}

void FigurePose::PoseNow() {
    engine::SkinnedMeshRenderer* r = body.get();
    if (!r || !r->model() || !r->model()->skinned()) return;
    const engine::Skeleton& skeleton = r->model()->skeleton;
    engine::SkeletonPose& pose = r->pose();
    if (current_.clip) {
        // The share of the fade gone by: 0.06 s into a 0.15 s fade gives 0.4. From 1 on, only the
        // current clip is sampled.
        const float w =
            fadeSeconds_ > 0 ? static_cast<float>((engine::Time::time() - fadeStart_) / fadeSeconds_) : 1.0f;
        if (w < 1 && previous_.clip) {
            Sample(previous_, from_);
            Sample(current_, to_);
            BlendPoses(from_, to_, std::clamp(w, 0.0f, 1.0f), pose);
        } else {
            Sample(current_, pose);
        }
    }
    pose.Update(skeleton);
    // Last, so the clips do not overwrite its changes.
    if (adjust) adjust(*r);
}

void FigurePose::Start() {
    if (engine::SkinnedMeshRenderer* r = body.get())
        r->poseOnDraw = [self = engine::Ref<FigurePose>(*this)](engine::SkinnedMeshRenderer&) {
            if (FigurePose* f = self.get()) f->PoseNow();
        };
}

void FigurePose::OnDestroy() {
    if (engine::SkinnedMeshRenderer* r = body.get()) r->poseOnDraw = nullptr;
}
