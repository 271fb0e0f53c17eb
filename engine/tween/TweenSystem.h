#pragma once
// Runs the world's tweens after every Update: moves, scales, rotations, punches,
// colour fades and plain values over time with an ease. Get it with
// world.Service<TweenSystem>().
//
// Durations and delays are seconds of scaled game time unless the tween is set
// unscaled. A tween on an object dies, silently, when the object is destroyed.
// Interface objects move as screen points (their UiRect follows).
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/World.h"
#include "engine/render/Color.h"
#include "engine/tween/TweenHandle.h"

namespace engine {

class CanvasGroup;
class Graphic;
class UiRect;

// Fast: the shortest way to the target rotation. FastBeyond360: each Euler angle
// runs from its current value to the target's, so 0 -> 1080 turns three times.
enum class RotateMode { Fast, FastBeyond360 };

class TweenSystem : public Subsystem {
public:
    explicit TweenSystem(World& world);
    ~TweenSystem() override;

    // The ease of tweens that do not set one (OutQuad until changed).
    Ease defaultEase = Ease::OutQuad;

    TweenHandle Move(GameObject& object, const Vec3& worldTarget, float duration);
    TweenHandle MoveLocal(GameObject& object, const Vec3& localTarget, float duration);
    TweenHandle MoveAnchored(UiRect& rect, const Vec2& target, float duration);
    TweenHandle Scale(GameObject& object, const Vec3& localScale, float duration);
    TweenHandle Rotate(GameObject& object, const Vec3& eulerDegrees, float duration, RotateMode mode = RotateMode::Fast);
    TweenHandle RotateLocal(GameObject& object, const Vec3& eulerDegrees, float duration,
                            RotateMode mode = RotateMode::Fast);
    // Swings the local rotation by `punch` degrees and back, `vibrato` swings a second,
    // dying away to the start; elasticity 0..1 is how far it swings past the start.
    TweenHandle PunchRotation(GameObject& object, const Vec3& punch, float duration, int vibrato = 10,
                              float elasticity = 1);
    TweenHandle PunchScale(GameObject& object, const Vec3& punch, float duration, int vibrato = 10,
                           float elasticity = 1);
    TweenHandle ColorTo(Graphic& graphic, const Color& target, float duration);
    TweenHandle Fade(Graphic& graphic, float alpha, float duration);
    TweenHandle Fade(CanvasGroup& group, float alpha, float duration);
    // A plain value passed to `setter`; with an owner, it dies with that object.
    TweenHandle Value(float from, float to, float duration, std::function<void(float)> setter,
                      GameObject* owner = nullptr);
    TweenHandle Value(const Vec3& from, const Vec3& to, float duration, std::function<void(const Vec3&)> setter,
                      GameObject* owner = nullptr);
    // Calls `callback` after `seconds`.
    TweenHandle DelayedCall(float seconds, std::function<void()> callback, GameObject* owner = nullptr);

    // Stops every tween on the object; returns how many.
    int Kill(const GameObject& object, bool complete = false);
    int KillAll(bool complete = false);
    bool IsTweening(const GameObject& object) const;
    int activeCount() const;

    // Advances every tween: scaled tweens by scaledDt, unscaled ones by unscaledDt.
    void Step(float scaledDt, float unscaledDt);
    void AfterUpdate(float dt) override;

private:
    friend class TweenHandle;
    TweenHandle Add(std::unique_ptr<Tween> tween);
    std::unique_ptr<Tween> Make(GameObject* target, float duration);
    Tween* Find(uint64_t id) const;
    void Sweep();

    World& world_;
    std::vector<std::unique_ptr<Tween>> tweens_;
    std::unordered_map<uint64_t, Tween*> byId_;
    uint64_t nextId_ = 1;
    std::shared_ptr<char> alive_ = std::make_shared<char>();
};

}  // namespace engine
