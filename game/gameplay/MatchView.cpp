/*
 * Answers questions about the match and works its controls by following references from
 * GameManager::instance and MenuManager::instance anew on each call. A missing link on the way
 * gives null, nullopt, false or 0, so callers may ask with no match up. The ball's distance and
 * speed build on BallComing, the bat's actions on Stick, and the card and reset buttons on Press.
 * Innings state comes largely from Constants, which needs no match object.
 */
#include "game/gameplay/MatchView.h"

#include <glm/geometric.hpp>

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "game/core/Constants.h"
#include "game/core/ScreenIds.h"
#include "game/gameplay/BallManager.h"
#include "game/gameplay/DistanceDetector.h"
#include "game/gameplay/GameManager.h"
#include "game/gameplay/Joystick.h"
#include "game/gameplay/OneButtonAim.h"
#include "game/ui/MenuManager.h"
#include "game/ui/ScreenManager.h"

namespace {

// The in-match batting joystick, while it is up.
Joystick* Stick() {
    // Null whenever the menu, its joystick object or the Joystick component is absent, or the
    // object is hidden, itself or through a parent; CanBat, Aim and Swing all rest on this.
    MenuManager* menu = MenuManager::instance.get();
    engine::GameObject* object = menu ? menu->fixedJoystickForGameplay.get() : nullptr;
    return object && object->activeInHierarchy() ? object->GetComponent<Joystick>() : nullptr;
}

}  // namespace

bool MatchView::Up() const { return GameManager::instance != nullptr; }

engine::GameObject* MatchView::DeliveredBall() const {
    GameManager* game = GameManager::instance.get();
    engine::GameObject* ball = game ? game->ballCloneToDestroy.get() : nullptr;
    // A ball marked for destruction can still be referenced for a while, so it already counts as
    // gone here.
    return ball && !ball->pendingDestroy() ? ball : nullptr;
}

engine::GameObject* MatchView::BallComing() const {
    GameManager* game = GameManager::instance.get();
    return game ? game->ballClone.get() : nullptr;
}

std::optional<engine::Vec3> MatchView::MeasuringPoint() const {
    GameManager* game = GameManager::instance.get();
    const DistanceDetector* detector = game ? game->_distanceDetector.get() : nullptr;
    engine::GameObject* point = detector ? detector->distanceDetectorPoint.get() : nullptr;
    if (!point) return std::nullopt;
    return point->transform().position();
}

std::optional<float> MatchView::BallDistance() const {
    engine::GameObject* ball = BallComing();
    const std::optional<engine::Vec3> point = MeasuringPoint();
    if (!ball || !point) return std::nullopt;
    // Straight-line distance with height included: a ball 4 m along and 3 m up from the point
    // reads 5.
    return glm::length(ball->transform().position() - *point);
}

std::optional<float> MatchView::BallSpeed() const {
    engine::GameObject* ball = BallComing();
    const auto* body = ball ? ball->GetComponent<engine::Rigidbody>() : nullptr;
    if (!body) return std::nullopt;
    return glm::length(body->velocity());
}

bool MatchView::BallPlayed() const { return Constants::isBallPlayed; }

bool MatchView::BallDead(const engine::GameObject* ball) const {
    // Null counts as dead, so a caller may pass DeliveredBall() straight in between deliveries.
    if (!ball || ball->pendingDestroy()) return true;
    if (ball->CompareTag("Untagged")) return true;  // over the rope
    const auto* manager = ball->GetComponent<BallManager>();
    // A ball with no BallManager is not dead by this test; the component has to be there and
    // disabled.
    return manager && !manager->enabled();  // past the bat
}

bool MatchView::CanBat() const { return Stick() != nullptr; }

// True tells that the stick is up, not that the deflection was applied: with one-button batting it
// is dropped and the answer is still true.
bool MatchView::Aim(engine::Vec2 deflection) const {
    Joystick* stick = Stick();
    // With one-button batting the game holds the aim; the batsman only times the swing.
    if (stick && !one_button::On()) stick->Deflect(deflection);
    return stick != nullptr;
}

bool MatchView::Swing() const {
    Joystick* stick = Stick();
    if (stick) stick->Release();  // the swing's strike event plays the shot
    return stick != nullptr;
}

bool MatchView::Swing(double at) const {
    Joystick* stick = Stick();
    if (stick) stick->Release(at);
    return stick != nullptr;
}

float MatchView::SwingLead() const {
    GameManager* game = GameManager::instance.get();
    return game ? game->swingLead : 0;
}

bool MatchView::PreciseTiming() const { return GameManager::PreciseTiming(); }

bool MatchView::SlideBattingSlider() const {
    MenuManager* menu = MenuManager::instance.get();
    engine::GameObject* holder = menu ? menu->battingSlider.get() : nullptr;
    auto* slider = holder && holder->activeInHierarchy() ? holder->GetComponentInChildren<engine::Slider>() : nullptr;
    if (slider) slider->SetValue(slider->maxValue());
    return slider != nullptr;
}

bool MatchView::OverCardHolding() const {
    ScreenManager* screens = MenuManager::Screens();
    engine::GameObject* card = screens ? screens->GetScreenStatus(ScreenId::kOverCompletedPopup) : nullptr;
    // The card alone is not enough: while the clock still runs, this stays false.
    return card && card->activeInHierarchy() && world_.clock().timeScale() == 0;
}

bool MatchView::ContinueAfterOver() const { return Press("OverCompletedContinue"); }

bool MatchView::BowlAgain() const { return Press("BowlerResetButton/Button"); }

// Without a GameManager nothing changes, not even the over counter. The bowling comes last, once
// the controls are back and the cut scenes closed.
void MatchView::Revive() const {
    GameManager* game = GameManager::instance.get();
    if (!game) return;
    Constants::ballCountForOverAd = 0;
    MenuManager::SetBattingControls(true);
    game->CloseAllCutScenes();
    game->ResetBeatYourBest();  // puts the stumps back and bowls the next ball
}

int MatchView::BallNumber() const { return Constants::ballNumber; }

int MatchView::BallsInInnings() const { return Constants::totalBalls; }

bool MatchView::WicketDown() const {
    GameManager* game = GameManager::instance.get();
    return game && game->wicketDown;
}

bool MatchView::MatchDecided() const { return Constants::matchDecided; }

bool MatchView::InningsOver() const { return GameManager::InningsOver(); }

// False covers a missing object, an object without a Button, and a Click() that itself returns
// false.
bool MatchView::Press(const char* buttonName) const {
    engine::GameObject* object = world_.Find(buttonName);
    auto* button = object ? object->GetComponent<engine::Button>() : nullptr;
    return button && button->Click();
}
