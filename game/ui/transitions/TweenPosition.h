#pragma once
// Slides its interface rectangle in from one side of the screen when shown, to the
// centre of the root canvas, with the tweening library; hidden or cancelled (a close
// button), it slides out to a side and then hides its parent.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/UiRect.h"
#include "game/ui/transitions/TransitionTypes.h"

class TweenPosition : public engine::Component {
public:
    enum class TransitionIn { SlideFromLeft, SlideFromRight, SlideFromTop, SlideFromBottom };
    enum class TransitionOut { SlideOutToLeft, SlideOutToRight, SlideOutToTop, SlideOutToBottom };

    float speed = 0.4f;        // seconds to slide in
    float close_Speed = 0.3f;  // seconds to slide out
    EaseType openEasingType = EaseType::OutBack;
    EaseType closeEasingType = EaseType::InBack;
    TransitionIn transitionInType = TransitionIn::SlideFromBottom;
    TransitionOut transitionOutType = TransitionOut::SlideOutToBottom;
    engine::Ref<engine::UiRect> myRect;
    // The object named "Canvas" when there is one, else this rectangle's root canvas.
    engine::Ref<engine::UiRect> rootCanvasRect;
    bool unscaledTime = false;  // runs on real time, also over a frozen match

    TweenPosition();

    void OnEnable() override;
    void OnDisable() override;

    void MoveUI();
    // On completion the parent object is hidden.
    void MoveOutUI();
    void Cancel();
    void DisableParent();
    void SetEaseTypeForOpen();
    void SetEaseTypeForClose();

private:
    void FindRects();
};
