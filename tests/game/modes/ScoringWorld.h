#pragma once
// The persistent canvas with its in-match screen and scoring, over a batting
// controller that bowls real balls (no ground, no players, no trigger zones): each
// ball ends only when the test says how.
#include <functional>
#include <string>
#include <utility>

#include "engine/anim/Animator.h"
#include "engine/core/World.h"
#include "game/core/Constants.h"
#include "game/core/ScreenIds.h"
#include "game/gameplay/BowlingManager.h"
#include "game/gameplay/GameManager.h"
#include "game/modes/HudManager.h"
#include "game/modes/UIManager.h"
#include "game/ui/MenuManager.h"
#include "game/ui/ScreenManager.h"
#include "scenes/MenuRoot.h"
#include "tests/game/gameplay/GameplayFixture.h"

namespace testing_support {

// How a delivered ball ends.
enum class BallEnd { Gathered, Four, Six, Missed };

struct ScoringWorld : GameplayFixture {
    ScoringWorld() {
        scenes::BuildMenuRoot(world);
        menu = MenuManager::instance.get();
        ui = menu->_gameplayUIManager.get();
        hud = menu->_hudManager.get();
        screens = menu->_screenManager.get();
        bowler = &Object("Bowler");
        bowlerAnimator = &bowler->AddComponent<engine::Animator>();
        game->Bowler = *bowler;
        bowling = &Object("Bowling Manager").AddComponent<BowlingManager>();
        game->_bowlingManager = bowling;
        Frames(1);
        menu->CancelInvoke();  // stay in the match: no menu scene, no rating check
        screens->HideAllPanels();
        screens->ShowPanel(ScreenId::kInMatch);
    }
    ~ScoringWorld() {
        Constants::ResetGameplayScene();
        Constants::selectedMode = "Chellenges";
        Constants::totalBalls = 6;
        Constants::totalTarget = 0;
        Constants::ballCountForOverAd = 0;
        Constants::isCutScenePlaying = false;
        Constants::highScoreIndicationOnce = true;
        Constants::isChangeModePopup = false;
        Constants::isFindDistance = false;
        Constants::shortNumber = 0;
    }

    // A fresh innings of the mode, the controls up for the first ball.
    void Innings(const std::string& mode, int balls, int target) {
        Constants::selectedMode = mode;
        Constants::totalBalls = balls;
        Constants::totalTarget = target;
        Constants::ResetGameplayScene();
        SetControls(true);
    }

    // The bowler lets go (the ball is counted) and the batsman strikes it: the
    // controls go until the next ball.
    void Bowl() {
        game->BallBowling();
        SetControls(false);
    }
    void End(BallEnd end, float meter = 0) {
        switch (end) {
            case BallEnd::Gathered:
                ui->runsSlider->SetValueWithoutNotify(meter);
                ui->GetScoreForThisShot();
                break;
            case BallEnd::Four:
                ui->GetScoreForThisBoundary(4);
                break;
            case BallEnd::Six:
                ui->GetScoreForThisBoundary(6);
                break;
            case BallEnd::Missed:
                ui->GetScoreFromMissedBall();
                break;
        }
        game->DestroyCurrentBall();
    }
    void Ball(BallEnd end, float meter = 0) {
        Bowl();
        End(end, meter);
    }

    void SetControls(bool shown) {
        menu->fixedJoystickForGameplay->SetActive(shown);
        menu->battingSlider->SetActive(shown);
    }
    // (joystick, batting slider) shown.
    std::pair<bool, bool> Controls() const {
        return {menu->fixedJoystickForGameplay->activeSelf(), menu->battingSlider->activeSelf()};
    }
    bool ScreenShown(int id) const { return screens->GetScreenStatus(id)->activeSelf(); }

    // Steps frames until `done` holds; the game time that took, or -1 when it did
    // not happen within `limit` seconds.
    double Until(const std::function<bool()>& done, double limit) {
        const double start = world.clock().time();
        for (int frame = 0; frame < static_cast<int>(limit * 60) + 2; ++frame) {
            Frames(1);
            if (done()) return world.clock().time() - start;
        }
        return -1;
    }

    MenuManager* menu = nullptr;
    UIManager* ui = nullptr;
    HudManager* hud = nullptr;
    ScreenManager* screens = nullptr;
    engine::GameObject* bowler = nullptr;
    engine::Animator* bowlerAnimator = nullptr;
    BowlingManager* bowling = nullptr;
};

}  // namespace testing_support
