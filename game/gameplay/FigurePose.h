#pragma once
// A skinned cricketer posed from his clips: the clip his part of the game shows now and
// how far into it, faded in from the one before. He is posed when drawn, or when the game
// asks where his bat or hands are, so a run with no window poses him only then.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/anim/Skeleton.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/gameplay/FigureMarks.h"

namespace engine {
class SkinnedMeshRenderer;
class SkeletalClip;
}  // namespace engine

class FigurePose : public engine::Component {
public:
    static constexpr float kFade = 0.15f;  // seconds a new clip takes to take over

    engine::Ref<engine::SkinnedMeshRenderer> body;
    std::shared_ptr<const FigureMarks> marks;

    // The clip shown now and how far into it (seconds since it began; a looping clip wraps,
    // another holds its last pose). A new clip fades in over `fadeSeconds`.
    void Show(std::string_view clip, float seconds, bool loop, float fadeSeconds = kFade);
    const std::string& clip() const { return current_.name; }
    float seconds() const { return current_.time; }
    bool Has(std::string_view clip) const;
    float Duration(std::string_view clip) const;  // 0 when the model has no such clip
    const ClipMarks& Marks(std::string_view clip) const;

    // A reaction shown from now to its end over whatever his part shows (a celebration, a
    // signal); ShowReaction shows it while it runs and says whether it did.
    void React(std::string_view clip);
    bool ShowReaction();

    // Works out the pose as it stands now, into the body: the clips, the fade, then `adjust`
    // (hands and bat reaching for the ball).
    void PoseNow();
    std::function<void(engine::SkinnedMeshRenderer&)> adjust;

    void Start() override;
    void OnDestroy() override;

private:
    struct Shown {
        const engine::SkeletalClip* clip = nullptr;
        std::string name;
        float time = 0;
        bool loop = false;
    };
    const engine::SkeletalClip* Find(std::string_view clip) const;
    void Sample(const Shown& shown, engine::SkeletonPose& pose) const;

    Shown current_, previous_;
    std::string reaction_;
    double reactionStart_ = 0;
    float fadeSeconds_ = 0;
    double fadeStart_ = 0;
    engine::SkeletonPose from_, to_;
};
