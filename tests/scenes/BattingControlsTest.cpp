/*
 * Drives the batting controls as a player would, with pointer and key events, and checks what
 * reaches the batsman, the saved tutorial stage and the trace. Each case builds its own Controls
 * world: the menu root first, then the controls on the in-match screen, then a batsman wired to a
 * GameManager. Pointer tests send screen positions through the event system, while key tests set
 * the shared Input state and run a frame so that it is read. Results are read from the animator,
 * from Constants, from the stored preferences and from trace lines kept in memory.
 */
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Trace.h"
#include "engine/platform/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiEventSystem.h"
#include "engine/ui/UiRect.h"
#include "game/core/Constants.h"
#include "game/core/PrefKeys.h"
#include "game/core/ScreenIds.h"
#include "game/gameplay/BattingSliderManager.h"
#include "game/gameplay/GameManager.h"
#include "game/gameplay/Joystick.h"
#include "game/gameplay/LoftListner.h"
#include "game/gameplay/PlayerAnimationManager.h"
#include "game/ui/MenuManager.h"
#include "game/ui/ScreenManager.h"
#include "scenes/MenuRoot.h"
#include "scenes/menu/BattingControls.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::Vec2;

// The menu root with the batting controls on its in-match screen, and a batsman.
struct Controls : testing_support::TestWorld {
    // Stage 5 is the default because the tutorial's joystick and slider text are off there, so a
    // case sees plain play.
    explicit Controls(int tutorialStage = 5) {
        engine::Input::Reset();
        engine::Trace::OpenMemory();
        // Stored before anything is built, so the controls start up at this stage.
        prefs.SetInt(PrefKeys::TutorialManager, tutorialStage);
        scenes::BuildMenuRoot(world);
        engine::GameObject& screen = *MenuManager::instance->_screenManager->screenInfos[ScreenId::kInMatch].screen;
        controls = scenes::BuildBattingControls(screen);

        batsman = &Object("Batsman");
        auto controller = std::make_shared<engine::AnimatorController>();
        controller->AddFloat("Blend");
        controller->AddBool("Batting");
        // The state has no clip: the tests read only the Blend and Batting parameters, never a
        // pose.
        controller->AddState("Stance", nullptr);
        animator = &batsman->AddComponent<engine::Animator>();
        animator->SetController(controller);
        auto& player = batsman->AddComponent<PlayerAnimationManager>();
        player.animator = animator;
        GameManager& game = Object("Game Manager").AddComponent<GameManager>();
        game._playerAnimationManager = player;
        game.Player = *batsman;
        Frames(1);
        // The match's objective popup opens over the controls; this is play after it.
        MenuManager::instance->_screenManager->HideAllPanels();
        MenuManager::instance->_screenManager->ShowPanel(ScreenId::kInMatch);
        Frames(1);
    }
    ~Controls() { engine::Trace::Close(); }

    engine::UiEventSystem& events() { return world.Service<engine::UiEventSystem>(); }
    // Gives the object's position in screen pixels, the space pointer events use. The object must
    // have a UiRect, since the result is dereferenced unchecked.
    static Vec2 Centre(const engine::GameObject& o) {
        return engine::WorldToScreenPoint(o.GetComponent<engine::UiRect>()->WorldPosition());
    }
    int TraceCount(const char* ev) const {
        int n = 0;
        // Each comparison adds 0 or 1. A record with no "ev" yields null, which matches no name
        // and adds nothing.
        for (const auto& line : engine::Trace::Lines()) n += nlohmann::json::parse(line)["ev"] == ev;
        return n;
    }

    scenes::BattingControls controls;
    engine::GameObject* batsman = nullptr;
    engine::Animator* animator = nullptr;
};

TEST(BattingControls, DraggingTheJoystickOnScreenAimsAndLettingGoSwings) {
    Controls t;
    engine::GameObject& stickObject = *t.controls.joystick;
    EXPECT_FALSE(t.controls.tutorialJoystick->activeSelf());
    Joystick& stick = *stickObject.GetComponent<Joystick>();
    const engine::UiRect& base = *stickObject.GetComponent<engine::UiRect>();
    const Vec2 centre = Controls::Centre(stickObject);
    // Half the width in the rect's own units, scaled to pixels. An offset of (0.5, 0.25) times
    // this should therefore read back as input (0.5, 0.25).
    const float rim = base.size().x / 2 * base.pixelScale();

    // Up and to the right, three quarters of the way to the rim.
    t.events().PointerDown(0, centre);
    t.events().PointerMove(0, centre + Vec2(0.5f, 0.25f) * rim);
    t.Frames(1);
    EXPECT_NEAR(stick.input.x, 0.5f, 1e-4f);
    EXPECT_NEAR(stick.input.y, 0.25f, 1e-4f);
    // The shot is chosen while the stick is still held; letting go only plays it, with this same
    // 0.8 arriving as Blend.
    EXPECT_EQ(Constants::shortNumber, 0.8f);
    EXPECT_EQ(Constants::directionAngleForShot, 35);
    engine::Transform* arrowTransform = stickObject.transform().Find("DirectionArrow");
    ASSERT_NE(arrowTransform, nullptr);
    engine::GameObject* arrow = &arrowTransform->gameObject();
    EXPECT_EQ(arrow->GetComponent<engine::Image>()->color, engine::Color(0, 1, 0, 1));

    t.events().PointerUp(0, centre + Vec2(0.5f, 0.25f) * rim);
    // No frame runs after the release, so the swing has to start inside the pointer-up handling
    // itself.
    EXPECT_EQ(t.animator->GetFloat("Blend"), 0.8f);
    EXPECT_TRUE(t.animator->GetBool("Batting"));
    EXPECT_TRUE(Constants::waitForNextShot);
    EXPECT_EQ(arrow->transform().localScale(), engine::Vec3(0));
}

struct SliderCase {
    int tutorialStage;
    // Whether the drag should trace a tutorial event and move the stored stage on, as from 0 to 1;
    // otherwise the stage stays as it was, as with 5.
    bool stepDone;
};

TEST(BattingControls, TheSliderMovesTheBatsmanAndAtTheFirstTutorialStepCompletesIt) {
    for (const SliderCase c : {SliderCase{0, true}, SliderCase{5, false}}) {
        // A new world for each case keeps one case's trace lines and stored stage out of the next.
        Controls t(c.tutorialStage);
        engine::Transform& first = t.controls.battingSlider->transform().GetChild(0);
        engine::Slider* slider = first.gameObject().GetComponent<engine::Slider>();
        ASSERT_NE(slider, nullptr);
        BattingSliderManager* manager = first.gameObject().GetComponent<BattingSliderManager>();
        ASSERT_NE(manager, nullptr);
        EXPECT_EQ(manager->tutorialText->activeSelf(), c.tutorialStage == 0);

        // Slide from the handle to the far right of the track.
        const engine::UiRect& track = *first.gameObject().GetComponent<engine::UiRect>();
        const engine::Rect r = track.ScreenRect();
        // The drag ends one pixel inside the right edge at mid height, so the release still lies
        // within the track.
        t.events().Drag(Controls::Centre(slider->handleRect->gameObject()),
                        Vec2(r.x + r.width - 1, r.y + r.height / 2));
        // The value has to pass the step's threshold, or the stage 0 expectations below would
        // prove nothing.
        EXPECT_GT(slider->value(), BattingSliderManager::kTutorialStepValue);
        EXPECT_FLOAT_EQ(t.batsman->transform().localPosition().x, slider->value());
        EXPECT_EQ(t.TraceCount("tutorial") > 0, c.stepDone) << "stage " << c.tutorialStage;
        // The -1 default tells a missing preference apart from a stored stage 0.
        EXPECT_EQ(t.prefs.GetInt(PrefKeys::TutorialManager, -1), c.stepDone ? 1 : c.tutorialStage);

        // Back left of the middle: the batsman follows; the step is not done again.
        const int before = t.TraceCount("tutorial");
        // Set from code with no pointer event or frame, so the batsman must follow the value
        // change itself.
        slider->SetValue(scenes::kBattingSliderMin + 0.5f);
        EXPECT_FLOAT_EQ(t.batsman->transform().localPosition().x, scenes::kBattingSliderMin + 0.5f);
        EXPECT_EQ(t.TraceCount("tutorial"), before);
    }
}

TEST(BattingControls, AFullLoftMeterOffersItsButtonAndATapArmsTheLoft) {
    Controls t;
    LoftListner& loft = *t.controls.loft;
    ASSERT_TRUE(loft.loftButton);
    EXPECT_FALSE(loft.loftButton->activeSelf());
    // Two halves add up to exactly 1.0, which fills the meter and brings up the button.
    loft.FillLoftSliderValue(0.5f);
    loft.FillLoftSliderValue(0.5f);
    // Stops here if the button is not showing, since a tap on a hidden button could not arm
    // anything.
    ASSERT_TRUE(loft.loftButton->activeInHierarchy());
    t.events().Tap(Controls::Centre(*loft.loftButton));
    EXPECT_EQ(Constants::loftPower, LoftListner::kLoftPower);
    EXPECT_EQ(loft.loftIcon->sprite, loft.loftEnabled);
}

}  // namespace

namespace {

// Keys bat only while the match is what the player sees: under a popup (pause, the
// objective, a result) the joystick does not move and space does not swing.
TEST(BattingControls, KeysWaitWhileAScreenCoversTheMatch) {
    Controls t;
    Joystick& stick = *t.controls.joystick->GetComponent<Joystick>();
    MenuManager::instance->_screenManager->ShowPanel(ScreenId::kPause);
    // Each frame's presses start a new input frame, as the window's event pump does.
    engine::Input::BeginFrame();
    // W is never released in this test, so the same held key moves the stick once the pause screen
    // goes.
    engine::Input::SetKey(engine::Key::W, true);
    t.Frames(1);
    EXPECT_EQ(stick.input, Vec2(0));
    engine::Input::BeginFrame();
    engine::Input::SetKey(engine::Key::Space, true);
    t.Frames(1);
    EXPECT_FALSE(Constants::waitForNextShot);
    engine::Input::BeginFrame();
    // Space is let go while still covered, so the later press is a new one and not a key held over
    // from the pause.
    engine::Input::SetKey(engine::Key::Space, false);
    MenuManager::instance->_screenManager->HidePanel(ScreenId::kPause);
    t.Frames(1);
    EXPECT_GT(stick.input.y, 0.9f);
    engine::Input::BeginFrame();
    engine::Input::SetKey(engine::Key::Space, true);
    t.Frames(1);
    EXPECT_TRUE(Constants::waitForNextShot);
    // W and Space are still down here, and Input outlives the fixture, whose destructor closes
    // only the trace.
    engine::Input::Reset();
}

}  // namespace
