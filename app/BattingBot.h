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

class MatchView;

namespace app {

// Where the batting bot is in the innings; each phase has its own short
// step in LateUpdate.
enum class BotPhase {
    Starting,        // the tutorial's first steps or the objective screen, before any ball
    WaitingForBall,  // holding the stick over while the bowler runs in
    Aiming,          // a ball is coming: held over until the moment to let go
    Watching,        // let go; the ball is followed until it is over
    Rebowling,       // a stuck delivery is being bowled again under the same number
    BallOver,        // the ball is over; waiting for the next delivery
    BallOverHeld,    // over without a swing: the stick stays held over (and is let go should a ball come)
    Reviving,        // a wicket fell in a practice innings: the revive is taken shortly
    Finished,        // nothing more is to be bowled; the game is asked to quit
};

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
    // On: the bot swings by pressing the swing key as bound, as a player at the keyboard
    // does, rather than by letting go of the joystick. The press is handed over through
    // TakeKeyPress() by whoever feeds the input before the frame's components run.
    bool swingByKey = false;
    // The press asked for since last taken: the game time of the key going down.
    std::optional<double> TakeKeyPress();

    void LateUpdate() override;

    // The deliveries the bot has seen to their end.
    int ballsOver() const { return ballsOver_; }
    // Nothing more is to be bowled: the match is decided, a wicket fell or the balls are over.
    bool over() const { return phase_ == BotPhase::Finished; }
    BotPhase phase() const { return phase_; }

private:
    // Swings the way the bot was told to; false when the bat is not up.
    bool Swing(std::optional<double> at);
    std::optional<double> keyPress_;

    // Each phase's step; true when it hands over to a phase that acts in the same frame.
    bool Start(double now);
    bool WaitForBall(double now);
    bool AimAndSwing(double now);
    bool Watch(double now);
    bool AwaitRebowl(double now);
    bool AwaitNextBall(double now);
    bool HoldOver(double now);
    bool AwaitRevive(double now);
    bool Finish(double now);

    // A full-screen advert, the rating dialog or the over-completed card holds the match:
    // the bot deals with it and does nothing else this frame.
    bool Interrupted();
    // Takes up a newly delivered ball (plans it and starts aiming): true if there was one.
    bool TakeDelivery(double now);
    // The ball is over, or stuck in the field and to be bowled again.
    void FollowBall(double now);
    void Begin();
    void PlanBall();
    // With precise timing: the moment to let go so the swing meets the ball at `swingAt_`,
    // judged from the ball's physics states one by one, so the frame rate never changes it.
    std::optional<double> PlanRelease(engine::GameObject& ball, const engine::Vec3& point, float lead);
    void Aim() const;
    // Aims and, at the planned moment, lets go: true once it has.
    bool SwingWhenDue(double now);
    bool Scored() const;
    void ResetForNextBall() const;
    void Revive() const;
    bool Press(const char* buttonName) const;
    void EndOfInnings(double now);
    // The first-run tutorial's first two steps, as a player does them: the batting
    // slider across, then a tap. True while the tutorial still waits for one of them.
    bool PlayTutorialStep(double now);
    MatchView Match() const;

    BotPhase phase_ = BotPhase::Starting;
    BotPhase afterRevive_ = BotPhase::BallOver;  // the over phase the revive interrupted
    double sceneSeenAt_ = -1;
    int ballsOver_ = 0;
    float swingAt_ = 1.5f;  // metres from the measuring point
    // The distance to swing at against a varied bowler's ball, `normal` a standard draw.
    float VariedSwingAt(float normal) const;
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
