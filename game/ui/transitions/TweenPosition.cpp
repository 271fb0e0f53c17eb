/*
 * Slides a panel in and out with library tweens. Showing it looks up the rectangles and starts
 * MoveUI; hiding it or calling Cancel starts MoveOutUI, whose completion hides the parent. Both
 * slides kill the object's running tweens first, and the ease travels through the library's global
 * default, not through the tween itself.
 */
#include "game/ui/transitions/TweenPosition.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Canvas.h"
#include "game/ui/transitions/TweenEase.h"

TweenPosition::TweenPosition() {
    Expose("MoveUI", &TweenPosition::MoveUI);
    Expose("MoveOutUI", &TweenPosition::MoveOutUI);
    Expose("Cancel", &TweenPosition::Cancel);
    Expose("DisableParent", &TweenPosition::DisableParent);
    Expose("SetEaseTypeForOpen", &TweenPosition::SetEaseTypeForOpen);
    Expose("SetEaseTypeForClose", &TweenPosition::SetEaseTypeForClose);
}

// Runs at each showing. The fallback is tried only while no canvas rectangle is known, so one
// found earlier is kept.
void TweenPosition::FindRects() {
    myRect = gameObject().GetComponent<engine::UiRect>();
    if (engine::GameObject* canvas = world().Find("Canvas"))
        if (auto* rect = canvas->GetComponent<engine::UiRect>()) rootCanvasRect = rect;
    if (!rootCanvasRect && myRect)
        if (engine::Canvas* root = myRect->rootCanvas())
            rootCanvasRect = root->gameObject().GetComponent<engine::UiRect>();
}

void TweenPosition::OnEnable() {
    FindRects();
    MoveUI();
}

void TweenPosition::OnDisable() { MoveOutUI(); }

void TweenPosition::MoveUI() {
    if (!myRect || !rootCanvasRect) return;
    SetEaseTypeForOpen();
    engine::Transform& t = transform();
    engine::Vec3 at = t.localPosition();
    const engine::Vec2 size = myRect->size();
    // The start is one own size away from where the object now stands: at x = 0 and 800 wide,
    // SlideFromLeft starts at -800.
    switch (transitionInType) {
        case TransitionIn::SlideFromLeft:
            at.x -= size.x;
            break;
        case TransitionIn::SlideFromRight:
            at.x += size.x;
            break;
        case TransitionIn::SlideFromTop:
            at.y += size.y;
            break;
        case TransitionIn::SlideFromBottom:
            at.y -= size.y;
            break;
    }
    t.SetLocalPosition(at);
    auto& tweens = world().Service<engine::TweenSystem>();
    // An unfinished slide would otherwise pull the object towards its own target at the same time.
    tweens.Kill(gameObject());
    tweens.Move(gameObject(), rootCanvasRect->WorldPosition(), speed).SetUnscaled(unscaledTime);
}

void TweenPosition::MoveOutUI() {
    if (!rootCanvasRect) return;
    const engine::Vec2 c = rootCanvasRect->anchoredPosition();
    engine::Vec3 end(c.x, c.y, 0);
    // Targets come from the canvas's anchored position, and the other axis keeps its value. With c
    // = (960, 540), left ends at x = -960, right at 2880, top at y = 1620 and bottom at -540.
    switch (transitionOutType) {
        case TransitionOut::SlideOutToLeft:
            end.x = -c.x;
            break;
        case TransitionOut::SlideOutToRight:
            end.x = 3 * c.x;
            break;
        case TransitionOut::SlideOutToTop:
            end.y = 3 * c.y;
            break;
        case TransitionOut::SlideOutToBottom:
            end.y = -c.y;
            break;
    }
    auto& tweens = world().Service<engine::TweenSystem>();
    tweens.Kill(gameObject());
    // The component may be gone when the slide ends, so the callback holds a Ref and tests it.
    engine::Ref<TweenPosition> self(*this);
    tweens.Move(gameObject(), end, close_Speed).SetUnscaled(unscaledTime).OnComplete([self] {
        if (self) self->DisableParent();
    });
}

// The ease is set first because MoveOutUI sets none.
void TweenPosition::Cancel() {
    SetEaseTypeForClose();
    MoveOutUI();
}

void TweenPosition::DisableParent() {
    if (engine::Transform* parent = transform().parent()) parent->gameObject().SetActive(false);
}

void TweenPosition::SetEaseTypeForOpen() { SetDefaultEase(world(), openEasingType); }
void TweenPosition::SetEaseTypeForClose() { SetDefaultEase(world(), closeEasingType); }
