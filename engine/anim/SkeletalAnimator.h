#pragma once
// Plays a model's skeletal clips on the SkinnedMeshRenderer of the same object, with
// cross-fades, retiming and events. Events go out like the Animator's: at a clip time, the
// named operation is called on the object's components (Component::Expose).
//
//   auto& anim = character.AddComponent<SkeletalAnimator>();
//   anim.SetLooping("Idle", true);
//   anim.AddEvent("Swing", 0.42f, "BatMeetsBall");
//   anim.Play("Swing", 0.15f);
//   anim.LandAt(0.42f, secondsUntilTheBallArrives);  // clip time 0.42 comes then
//
// Once a clip is playing, a Play with a fade blends from the clip before it (still
// running, its events still firing) to the new one; a Play during a fade blends from the
// pose as it stood.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/Animated.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/SkeletalClip.h"
#include "engine/anim/Skeleton.h"

namespace engine {

struct Model;
class SkinnedMeshRenderer;

class SkeletalAnimator : public Animated {
public:
    // Starts `clip` from `startSeconds` at speed 1, fading in over `fadeSeconds`. False (and
    // an error line, once a name) when the model has no such clip; nothing changes then.
    bool Play(std::string_view clip, float fadeSeconds = 0, float startSeconds = 0);
    bool HasClip(std::string_view clip) const;
    // Whether a clip wraps round; clips do not loop unless told.
    void SetLooping(std::string_view clip, bool loop) { looping_[std::string(clip)] = loop; }
    bool IsLooping(std::string_view clip) const;
    // Calls `functionName` each time the clip passes `clipSeconds`.
    void AddEvent(std::string_view clip, float clipSeconds, std::string functionName);

    // Clip seconds a second of game time for the playing clip (0 holds it still).
    float speed() const { return current_.rate; }
    void SetSpeed(float speed) { current_.rate = speed < 0 ? 0 : speed; }
    // Sets the speed so the playing clip reaches `clipSeconds` (ahead of where it stands;
    // round the loop if it must) `inSeconds` from now. At 0 seconds it jumps there.
    void LandAt(float clipSeconds, float inSeconds);

    const std::string& currentClip() const { return current_.name; }
    bool IsPlaying(std::string_view clip) const { return current_.clip && current_.name == clip; }
    // Seconds into the playing clip (wrapped when it loops).
    float clipTime() const;
    // Seconds of clip time since Play, counting loop passes, over the clip's length.
    float normalizedTime() const;
    // A clip that does not loop has reached its end.
    bool finished() const;
    bool IsInTransition() const { return fadeDuration_ > 0; }

    void Advance(float seconds) override;
    // Sets the renderer's pose from the clips where they stand now.
    void ApplyPose();

private:
    struct Playback {
        std::shared_ptr<const Model> model;  // keeps the clip alive
        const SkeletalClip* clip = nullptr;
        std::string name;
        float time = 0;  // since Play, every loop pass counted
        float rate = 1;
        bool loop = false;
        bool startOpen = true;  // events at the start time have not fired yet
    };
    void Step(Playback& p, float seconds, std::vector<std::string>& fired) const;
    SkinnedMeshRenderer* Renderer() const;

    Playback current_;
    Playback previous_;    // the clip faded from, while it still runs
    SkeletonPose frozen_;  // the pose faded from when no clip runs under it
    SkeletonPose from_;
    SkeletonPose to_;
    float fadeDuration_ = 0;
    float fadeElapsed_ = 0;
    std::map<std::string, bool, std::less<>> looping_;
    std::map<std::string, std::vector<AnimationEvent>, std::less<>> events_;
    std::vector<std::string> reported_;
};

}  // namespace engine
