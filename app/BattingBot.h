#pragma once
// A batting bot for headless matches: it aims, picks a strength band and a distance
// to swing at for each ball (the higher its skill, the nearer the perfect window),
// and bats through the batting joystick as a player would: held over while the ball
// comes, let go so that the swing meets the ball at that distance.
// It starts the first delivery once the batting scene is up, and when a struck ball
// comes to rest with no outcome it resets the bowler for the next ball a few
// seconds later. It asks the game to quit once `balls` deliveries are over.
#include <cstdint>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

class UIManager;
class Joystick;
class GameManager;

namespace app {

class BattingBot : public engine::Component {
public:
    float skill = 0.7f;  // 0 (swings at random) .. 1 (nearly always perfect)
    int balls = 60;      // deliveries to play; the bot stops the game after the last one is over
    // In a practice innings the bot carries on after a wicket, as a beat-your-best
    // player does by taking the revive: the stumps go back and the next ball comes.
    bool reviveAfterWicket = false;
    // Off: the bot only stops batting once the innings is decided, and the game goes on
    // (a script's `bat` step).
    bool quitWhenOver = true;
    // Off: the bot starts batting at once instead of waiting for the objective screen's OK.
    bool waitForObjective = true;

    void LateUpdate() override;

    // The deliveries the bot has seen to their end.
    int ballsOver() const { return ballsOver_; }
    // Nothing more is to be bowled: the match is decided, a wicket fell or the balls are over.
    bool over() const { return quitAt_ >= 0; }

private:
    void PlanBall();
    // With precise timing: the moment to let go so the swing meets the ball at `swingAt_`,
    // judged from the ball's physics states one by one, so the frame rate never changes it.
    std::optional<double> PlanRelease(engine::GameObject& ball, const engine::Vec3& point, float lead);
    void Aim() const;
    bool BallOver() const;
    void ResetForNextBall();
    UIManager* Interface() const;
    Joystick* Stick() const;
    void Revive(GameManager& game) const;
    bool Press(const char* buttonName) const;
    bool EndOfInnings(double now);
    // The first-run tutorial's first two steps, as a player does them: the batting
    // slider across, then a tap. True while the tutorial still waits for one of them.
    bool PlayTutorialStep(double now);

    bool started_ = false;
    double sceneSeenAt_ = -1;
    bool rebowling_ = false;  // a stuck delivery is being bowled again
    int ballsOver_ = 0;
    bool swung_ = false;
    bool overCounted_ = false;
    float swingAt_ = 1.5f;  // metres from the measuring point
    float stickX_ = 0, stickY_ = 1;
    double restingSince_ = -1;
    double deliveredAt_ = 0;
    double quitAt_ = -1;
    double reviveAt_ = -1;
    double tutorialActionAt_ = -1;  // when the bot next does the tutorial step in front of it
    engine::Ref<engine::GameObject> ball_;
    double judgedUpTo_ = -1;  // physics states of this ball up to this time have been judged
    std::optional<double> releaseAt_;
};

}  // namespace app
