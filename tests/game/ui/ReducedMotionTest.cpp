// Reduced motion: the scaling and turning transitions end at once or hold still, the
// camera neither shakes nor cuts, the drill's slow motion runs at full speed; slides and
// fades play on. Every case is checked with the setting off too, where all of it moves.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/save/PlayerPrefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiRect.h"
#include "game/activity/MovingBarManager.h"
#include "game/core/Constants.h"
#include "game/core/PrefKeys.h"
#include "game/gameplay/BroadcastCameras.h"
#include "game/gameplay/CameraShake.h"
#include "game/gameplay/GameManager.h"
#include "game/ui/transitions/TransitionJelly.h"
#include "game/ui/transitions/TransitionMoveCUSTOM.h"
#include "game/ui/transitions/TweenRotation.h"
#include "game/ui/transitions/TweenScaling.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::Vec2;
using engine::Vec3;

// The preference is written before any component is added, so whatever a case starts already finds
// the setting in place. The card is the object that most cases animate.
struct Stage : testing_support::TestWorld {
    explicit Stage(bool reduced) {
        prefs.SetInt(PrefKeys::ReducedMotion, reduced ? 1 : 0);
        canvas = &engine::UiFactory::CreateCanvas(world, "Canvas").gameObject();
        card = &engine::UiFactory::CreateRect(*canvas, "Card", Vec2(0), Vec2(400, 200)).gameObject();
    }
    // The time scale is global, and the slow-motion case leaves it below 1, which would slow the
    // next stage down.
    ~Stage() { engine::Time::SetTimeScale(1); }
    engine::GameObject* canvas = nullptr;
    engine::GameObject* card = nullptr;
};

// A case works only if its motion is still visible ten frames after start at full motion, so a
// very short duration would fail with the setting off. The moving check may step frames itself, as
// the shake's does.
struct MotionCase {
    const char* name;
    std::function<void(Stage&)> start;   // sets the motion going
    std::function<bool(Stage&)> moving;  // a few frames later: is the picture still in motion?
    bool stillWhenReduced;               // false: it plays on with reduced motion too (a slide)
};

// True strictly inside the range, whichever end is larger, with a margin of 0.0001 at both ends.
// For a run from 1 to 2, a value of 1.5 is moving, while 1 or 2 counts as resting, so a transition
// that has not begun and one that has finished both read as still.
bool Between(float v, float a, float b) { return v > std::min(a, b) + 1e-4f && v < std::max(a, b) - 1e-4f; }

TEST(ReducedMotion, StillsShakeJellyTurnsCutsAndSlowMotionButNotSlides) {
    const std::vector<MotionCase> cases = {
        {"a jelly run",
         [](Stage& s) {
             auto& t = s.card->AddComponent<TransitionJelly>();
             t.from = Vec3(1);
             t.to = Vec3(2);
             t.duration = 1;
         },
         [](Stage& s) { return Between(s.card->transform().localScale().x, 1, 2); }, true},
        {"a jelly pulse",
         [](Stage& s) {
             // A pulse has no end to jump to, so the reduced version must hold the scale at
             // exactly 1; the comparison has no margin.
             auto& t = s.card->AddComponent<TransitionJelly>();
             t.from = Vec3(1);
             t.to = Vec3(1.2f);
             t.duration = 0.4f;
             t.type = TweenType::PingPong;
         },
         [](Stage& s) { return s.card->transform().localScale().x != 1; }, true},
        {"a popup's scaling",
         [](Stage& s) {
             // The card is switched off while the scale and speed are set, so the tween is enabled
             // only once both are in place. Reduced motion must then take it out of the range
             // between 0 and 1 within the ten frames.
             s.card->SetActive(false);
             s.card->transform().SetLocalScale(Vec3(0));
             s.card->AddComponent<TweenScaling>().speed = 1;
             s.card->SetActive(true);
         },
         [](Stage& s) { return Between(s.card->transform().localScale().x, 0, 1); }, true},
        {"a turning punch",
         [](Stage& s) {
             s.card->SetActive(false);
             s.card->AddComponent<TweenRotation>().speed = 1;
             s.card->SetActive(true);
         },
         [](Stage& s) { return s.card->transform().localEulerAngles() != Vec3(0); }, true},
        {"a slide",
         [](Stage& s) {
             // The one case with stillWhenReduced false: the card must be strictly between -300
             // and 40 after ten frames whatever the setting, which guards against reduced motion
             // stopping too much.
             auto& t = s.card->AddComponent<TransitionMoveCUSTOM>();
             t.from = Vec2(0, -300);
             t.to = Vec2(0, 40);
             t.duration = 1;
         },
         [](Stage& s) { return Between(s.card->GetComponent<engine::UiRect>()->anchoredPosition().y, -300, 40); },
         false},
        {"the camera's shake",
         [](Stage& s) {
             // The fixed seed makes the shake repeatable, and the single frame lets the component
             // start before it is told to shake.
             engine::Random::Seed(3);
             s.card->AddComponent<CameraShake>();
             s.Frames(1);
             s.card->GetComponent<CameraShake>()->ShakeCamera();
         },
         [](Stage& s) {
             // One position cannot tell a shaken camera from a resting one, so the check steps
             // another frame and compares the two.
             const Vec3 before = s.card->transform().localPosition();
             s.Frames(1);
             return s.card->transform().localPosition() != before;
         },
         true},
        {"the drill's slow motion", [](Stage& s) { s.card->AddComponent<MovingBarManager>().ThroughBall(); },
         [](Stage&) { return engine::Time::timeScale() < 1; }, true},
        {"the broadcast's cut to the struck ball",
         [](Stage& s) {
             // Sets up a ball high above the ground, marked as played and known to the game, with
             // the broadcast camera switched off. The cut is then read from the view, which must
             // stay at Match when motion is reduced.
             auto& game = s.Object("Game").AddComponent<GameManager>();
             engine::GameObject& ball = s.Object("Ball");
             ball.transform().SetPosition({0, 9, 20});
             game.ballCloneToDestroy = &ball;
             Constants::isBallPlayed = true;
             auto& cameras = s.Object("Broadcast").AddComponent<BroadcastCameras>();
             cameras.camera = &s.Object("Broadcast Camera");
             cameras.camera->AddComponent<engine::Camera>();
             cameras.camera->SetActive(false);
         },
         [](Stage& s) { return s.world.FindObjectOfType<BroadcastCameras>()->view() != BroadcastView::Match; }, true},
        {"the cut to the ball-following camera",
         [](Stage& s) {
             // The follow camera begins switched off and one frame runs before the switch is asked
             // for. A cut shows as the main camera being switched off, so with reduced motion it
             // must stay on.
             auto& game = s.Object("Game").AddComponent<GameManager>();
             game.mainCamera = &s.Object("Main Camera");
             game.ballFollowCamera = &s.Object("Follow Camera");
             game.ballFollowCamera->SetActive(false);
             s.Frames(1);
             game.SwitchToBallFollowCamera();
         },
         [](Stage&) { return !GameManager::instance->mainCamera->activeSelf(); }, true},
    };
    // Nine cases run twice, each on its own stage so that no motion carries over. Stillness is
    // expected only when the setting is on and the case says so: a slide gives true and true, a
    // shake true and then false.
    for (const MotionCase& c : cases)
        for (const bool reduced : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (reduced ? ", reduced" : ", full motion"));
            Stage s(reduced);
            c.start(s);
            s.Frames(10);
            EXPECT_EQ(c.moving(s), !(reduced && c.stillWhenReduced));
        }
}

}  // namespace
