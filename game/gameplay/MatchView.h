#pragma once
// The batting match as a player at the crease sees and works it: is a ball coming and
// how far it is from the batsman, the joystick to aim and let go, whether the ball is
// played or dead, the over-completed card, the state of the innings. The bots, the
// script steps and the tests that bat go through it rather than into the match's
// managers and shared fields. It holds nothing: each answer is read at the moment.
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace engine {
class World;
}

class MatchView {
public:
    explicit MatchView(engine::World& world) : world_(world) {}

    // The batting scene is up: its controller is there.
    bool Up() const;

    // --- the ball ---
    // This delivery's ball, from the bowler's hand until it is taken away; null between
    // deliveries.
    engine::GameObject* DeliveredBall() const;
    // The ball while it can still be struck; null once it is struck or between deliveries.
    engine::GameObject* BallComing() const;
    // Where the swing is measured from, in front of the batsman.
    std::optional<engine::Vec3> MeasuringPoint() const;
    // Metres from the measuring point to the ball coming; none without either.
    std::optional<float> BallDistance() const;
    // The ball coming's speed (m/s); none without a ball or its body.
    std::optional<float> BallSpeed() const;
    // The shot has been struck and the ball is in play.
    bool BallPlayed() const;
    // Nothing more can happen to `ball` (a delivered ball): it is gone, over the rope,
    // or past the bat. Whether it has been scored is the scoring's to say.
    bool BallDead(const engine::GameObject* ball) const;

    // --- the bat ---
    // The batting joystick is up.
    bool CanBat() const;
    // Holds the joystick over by `deflection` (half-widths of its background, (0, 1) full up).
    bool Aim(engine::Vec2 deflection) const;
    // Lets the joystick go: the batsman swings. `at`: the game time it was let go, with
    // precise timing; without it, now. False when the joystick is not up.
    bool Swing() const;
    bool Swing(double at) const;
    // Seconds from letting go to the swing's strike.
    float SwingLead() const;
    // The stored setting: a swing is graded at its input's moment.
    bool PreciseTiming() const;
    // The first-run tutorial's batting slider, pushed all the way across.
    bool SlideBattingSlider() const;

    // --- between balls ---
    // The over-completed card is up and has frozen play.
    bool OverCardHolding() const;
    // The card's CONTINUE.
    bool ContinueAfterOver() const;
    // The in-match button that bowls a stuck delivery again; false when it is not there.
    bool BowlAgain() const;
    // The revive reward in the match: the batting controls come back, the cut scenes
    // close and the next ball is bowled, from the same score and ball. (The heads-up
    // display's pause button is the display's to bring back.)
    void Revive() const;

    // --- the innings ---
    int BallNumber() const;  // deliveries bowled, a ball bowled again keeping its number
    int BallsInInnings() const;
    bool WicketDown() const;
    bool MatchDecided() const;
    // The innings has used its balls, lost its wicket or has a result waiting.
    bool InningsOver() const;

private:
    bool Press(const char* buttonName) const;

    engine::World& world_;
};
