/*
 * Attaches a configured tween component to a card or hint, one function for each style of
 * movement, with the timings gathered at the top. The functions only set fields; the components do
 * the animating. SlideIn and PopIn have separate opening and closing settings and run on unscaled
 * time, so they still move when the game's time scale is zero.
 */
#include "scenes/menu/ScreenTransitions.h"

#include "engine/core/GameObject.h"
#include "game/ui/transitions/TransitionJelly.h"
#include "game/ui/transitions/TransitionScale.h"
#include "game/ui/transitions/TweenPosition.h"
#include "game/ui/transitions/TweenScaling.h"

namespace scenes::menu {
namespace {
constexpr float kSlideIn = 0.45f;  // seconds
constexpr float kSlideOut = 0.3f;
constexpr float kPopIn = 0.4f;
// Starting scale: the card opens from 30% to full size.
constexpr float kPopFrom = 0.3f;  // of the card's size
constexpr float kGrowIn = 0.35f;
constexpr float kGrowFrom = 0.6f;
constexpr float kPulse = 0.7f;  // seconds each way
// Grows by 8% and shrinks back, so a full cycle takes 1.4 seconds.
constexpr float kPulseTo = 1.08f;
}  // namespace

TweenPosition& SlideIn(engine::GameObject& card) {
    TweenPosition& slide = card.AddComponent<TweenPosition>();
    slide.speed = kSlideIn;
    slide.close_Speed = kSlideOut;
    // OutBack overshoots the end and settles; InBack mirrors it by pulling back slightly before
    // leaving.
    slide.openEasingType = EaseType::OutBack;
    slide.closeEasingType = EaseType::InBack;
    slide.transitionInType = TweenPosition::TransitionIn::SlideFromBottom;
    slide.transitionOutType = TweenPosition::TransitionOut::SlideOutToBottom;
    slide.unscaledTime = true;
    return slide;
}

void PopIn(engine::GameObject& card) {
    TweenScaling& pop = card.AddComponent<TweenScaling>();
    pop._fromSize = engine::Vec3(kPopFrom);
    pop._toSize = engine::Vec3(1);
    pop.speed = kPopIn;
    pop.close_Speed = kPopIn;
    pop.openEasingType = EaseType::OutBack;
    pop.closeEasingType = EaseType::InBack;
    pop.unscaledTime = true;
    // Applied at once, so the card is already small before the tween first runs and does not flash
    // at full size.
    card.transform().SetLocalScale(pop._fromSize);
}

void GrowIn(engine::GameObject& card) {
    TransitionScale& grow = card.AddComponent<TransitionScale>();
    grow.from = engine::Vec3(kGrowFrom);
    grow.to = engine::Vec3(1);
    grow.duration = kGrowIn;
    grow.easing = EaseType::EaseOutQuad;
    grow.runOnStart = false;
    grow.oneTime = false;  // every match opens with it
}

void Pulse(engine::GameObject& hint) {
    TransitionJelly& pulse = hint.AddComponent<TransitionJelly>();
    pulse.from = engine::Vec3(1);
    pulse.to = engine::Vec3(kPulseTo);
    pulse.duration = kPulse;
    pulse.type = TweenType::PingPong;
    pulse.easing = EaseType::EaseOutQuad;
    pulse.oneTime = false;
}

}  // namespace scenes::menu
