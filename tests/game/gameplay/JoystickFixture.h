#pragma once
// A batting joystick 200 units across at the centre of a 1280x720 canvas (100 pixels
// is full deflection), with the gameplay interface that bands its deflection and a
// batsman whose animator shows the swing.
#include <memory>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/platform/Input.h"
#include "engine/ui/Image.h"
#include "game/core/Constants.h"
#include "game/core/PrefKeys.h"
#include "game/gameplay/GameManager.h"
#include "game/gameplay/Joystick.h"
#include "game/gameplay/PlayerAnimationManager.h"
#include "game/gameplay/TouchJoystickRotation.h"
#include "game/modes/UIManager.h"
#include "game/ui/MenuManager.h"
#include "tests/engine/ui/UiFixture.h"

namespace testing_support {

struct JoystickFixture : UiFixture {
    static constexpr float kRadius = 100;  // pixels from the centre to the rim

    explicit JoystickFixture(float handleRange = 1, float deadZone = 0.1f) {
        engine::Input::Reset();
        Constants::waitForNextShot = false;
        Constants::shortNumber = 0;
        Constants::directionAngleForShot = 0;
        prefs.SetInt(PrefKeys::TutorialManager, 5);

        engine::GameObject& menuObject = Object("Menu");
        MenuManager& menu = menuObject.AddComponent<MenuManager>();
        menu.SetEnabled(false);  // no scene loads from here
        menu._gameplayUIManager = menuObject.AddComponent<UIManager>();

        engine::GameObject& batsman = Object("Batsman");
        auto controller = std::make_shared<engine::AnimatorController>();
        controller->AddFloat("Blend");
        controller->AddBool("Batting");
        controller->AddState("Stance", nullptr);
        animator = &batsman.AddComponent<engine::Animator>();
        animator->SetController(controller);
        auto& player = batsman.AddComponent<PlayerAnimationManager>();
        player.animator = animator;
        GameManager& game = Object("Game Manager").AddComponent<GameManager>();
        game._playerAnimationManager = player;

        engine::Image& base = Box("Joystick", nullptr, engine::Vec2(0), engine::Vec2(2 * kRadius));
        arrowImage = &Box("Arrow", &base.gameObject(), engine::Vec2(0), engine::Vec2(40, 80));
        arrowImage->rectTransform()->SetPivot(engine::Vec2(0.5f, 0));
        engine::Image& knob = Box("Knob", &base.gameObject(), engine::Vec2(0), engine::Vec2(60));
        stick = &base.gameObject().AddComponent<Joystick>();
        stick->handleRange = handleRange;
        stick->deadZone = deadZone;
        stick->background = base.rectTransform();
        stick->handle = knob.rectTransform();
        rotation = &base.gameObject().AddComponent<TouchJoystickRotation>();
        rotation->directionArrow = arrowImage->rectTransform();
        Frames(1);
    }
    ~JoystickFixture() { engine::Input::Reset(); }

    // Screen point of a deflection (x, y), in rims from the centre.
    static engine::Vec2 Point(engine::Vec2 deflection) { return At(0, 0) + deflection * kRadius; }

    // Presses at the centre and drags to the deflection (no frame in between).
    void Hold(engine::Vec2 deflection) {
        events().PointerDown(0, At(0, 0));
        events().PointerMove(0, Point(deflection));
    }
    void LetGo(engine::Vec2 deflection) { events().PointerUp(0, Point(deflection)); }

    // Keys held for one frame, then space taps for another.
    void KeysThenSwing(std::initializer_list<engine::Key> keys) {
        for (engine::Key k : keys) engine::Input::SetKey(k, true);
        Frames(1);
        engine::Input::BeginFrame();
        engine::Input::SetKey(engine::Key::Space, true);
        Frames(1);
        engine::Input::BeginFrame();
        engine::Input::SetKey(engine::Key::Space, false);
    }

    engine::UiRect& arrow() const { return *arrowImage->rectTransform(); }

    Joystick* stick = nullptr;
    TouchJoystickRotation* rotation = nullptr;
    engine::Image* arrowImage = nullptr;
    engine::Animator* animator = nullptr;
};

}  // namespace testing_support
