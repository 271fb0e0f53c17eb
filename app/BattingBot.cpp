#include "app/BattingBot.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <utility>

#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/core/Trace.h"
#include "engine/core/World.h"
#include "engine/physics/MotionHistory.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Button.h"
#include "game/ads/NativeAndroidRateDialogListener.h"
#include "game/core/TutorialSteps.h"
#include "game/gameplay/MatchView.h"
#include "game/gameplay/TutorialProgress.h"
#include "game/gameplay/VariedBowling.h"
#include "game/modes/HudManager.h"
#include "game/modes/ObjectiveScreenListner.h"
#include "game/modes/UIManager.h"
#include "game/ui/MenuManager.h"
#include "scenes/gameplay/GameplayTuning.h"
#include "services/ads/HouseAds.h"

namespace app {
namespace {
constexpr double kReadObjective = 1.0;     // seconds the objective stays up before OK
constexpr double kReadTutorialStep = 1.5;  // seconds the bot reads a tutorial prompt before doing it
constexpr float kRestSpeed = 0.3f;         // m/s: below this the ball is at rest
constexpr double kRestBeforeReset = 3.0;   // seconds at rest before the bowler is reset
constexpr double kGiveUpAfter = 25.0;      // a delivery that never ends is reset after this
constexpr double kQuitDelay = 0.5;
// A decided match quits once its result screen is up (6 s at most).
constexpr double kQuitAfterResult = 7.0;
// The beat-your-best result screen opens 6 s after the wicket; its revive is taken then.
constexpr double kReviveDelay = 7.0;
// Seconds from letting the joystick go to the swing's strike (plus the frame the
// animator needs to start it).
constexpr float kReleaseLead = scenes::gameplay::kSwingStrike + 1.0f / 60;

// A standard normal draw from the game's random source.
float Normal() {
    const float u1 = std::max(engine::Random::Value(), 1e-6f);
    const float u2 = engine::Random::Value();
    return std::sqrt(-2.0f * std::log(u1)) * std::cos(6.2831853f * u2);
}

struct Band {
    float share;  // how often the bot picks it
    float stick;  // |x| + |y| that lands in it
};
constexpr Band kBands[] = {{0.45f, 1.0f}, {0.2f, 0.7f}, {0.15f, 0.5f}, {0.1f, 0.3f}, {0.1f, 0.1f}};
}  // namespace

float BattingBot::VariedSwingAt(float normal) const {
    // Against varied bowling the bot errs in time, as a player does: the same misjudged
    // moment is more metres of a faster ball. The classic ball comes at about
    // kClassicPace, where the spread is the classic one; the swing also lands up to a
    // step short, so it aims half a step long of the window's centre.
    constexpr float kClassicPace = 23.0f;  // m/s near the bat
    const float speed = Match().BallSpeed().value_or(kClassicPace);
    const float spread = (0.2f + 1.1f * (1 - skill)) * speed / kClassicPace;
    return 1.5f + speed * engine::Time::fixedDeltaTime() / 2 + spread * normal;
}

void BattingBot::PlanBall() {
    judgedUpTo_ = -1;
    releaseAt_.reset();
    restingSince_ = -1;
    // A badly read ball: the swing comes far too soon or far too late, as often one as
    // the other. Otherwise the ball moves about 0.35 m a physics step near the bat, so
    // the swing lands up to a step short of the distance picked: aim a little long of
    // the window's centre.
    const float misread = 0.5f * (1 - skill);
    if (engine::Random::Value() < misread)
        swingAt_ =
            engine::Random::Value() < 0.5f ? engine::Random::Range(3.5f, 5.5f) : engine::Random::Range(0.2f, 1.0f);
    else if (!VariedBowling::On())
        swingAt_ = 1.75f + (0.2f + 1.1f * (1 - skill)) * Normal();
    else
        swingAt_ = VariedSwingAt(Normal());
    float r = engine::Random::Value();
    float stick = kBands[0].stick;
    for (const Band& band : kBands) {
        stick = band.stick;
        if (r < band.share) break;
        r -= band.share;
    }
    stickX_ = engine::Random::Range(-0.5f, 0.5f) * stick;
    stickY_ = stick - std::abs(stickX_);
}

std::optional<double> BattingBot::PlanRelease(engine::GameObject& ball, const engine::Vec3& point, float lead) {
    const auto* history = ball.GetComponent<engine::MotionHistory>();
    const auto* body = ball.GetComponent<engine::Rigidbody>();
    const auto* physics = world().FindService<engine::PhysicsWorld>();
    if (!history || !body || !physics) return std::nullopt;
    const double dt = engine::Clock::kFixedDeltaTime;
    const engine::Vec3 g = physics->gravity();
    const float drag = 1.0f / (1.0f + body->drag() * static_cast<float>(dt));
    const auto& states = history->states();
    for (size_t k = 1; k < states.size(); ++k) {
        if (states[k].time <= judgedUpTo_) continue;
        judgedUpTo_ = states[k].time;
        if (std::abs(states[k].time - states[k - 1].time - dt) > 1e-6) continue;
        // The ball's flight from this state on, stepped as the physics steps it, until it
        // comes within the chosen distance (or as near as it gets).
        engine::Vec3 x = states[k].position;
        engine::Vec3 v = (x - states[k - 1].position) / static_cast<float>(dt);
        double meet = -1, nearestAt = states[k].time;
        float nearest = glm::distance(x, point);
        for (int j = 1; j <= 100 && meet < 0; ++j) {
            v = v * drag + g * static_cast<float>(dt);
            const engine::Vec3 next = x + v * static_cast<float>(dt);
            const float from = glm::distance(x, point), to = glm::distance(next, point);
            if (from > swingAt_ && to <= swingAt_) {
                float lo = 0, hi = 1;
                for (int i = 0; i < 30; ++i) {
                    const float mid = (lo + hi) / 2;
                    (glm::distance(x + (next - x) * mid, point) > swingAt_ ? lo : hi) = mid;
                }
                meet = states[k].time + (j - 1 + hi) * dt;
            }
            if (to < nearest) {
                nearest = to;
                nearestAt = states[k].time + j * dt;
            }
            x = next;
        }
        const double release = (meet >= 0 ? meet : nearestAt) - lead;
        // Judged from the last state before the swing must begin.
        if (release <= states[k].time + 2 * dt) return release;
    }
    return std::nullopt;
}

MatchView BattingBot::Match() const { return MatchView(world()); }

// What the result screen's revive reward does: the controls come back and the innings
// carries on from the same score and ball.
void BattingBot::Revive() const {
    if (HudManager* hud = MenuManager::Hud()) hud->PauseButtonHandler(true);
    Match().Revive();
}

bool BattingBot::Press(const char* buttonName) const {
    engine::GameObject* object = world().Find(buttonName);
    auto* button = object ? object->GetComponent<engine::Button>() : nullptr;
    return button && button->Click();
}

void BattingBot::Aim() const {
    // Held over to the chosen side and strength, as a thumb would.
    Match().Aim({stickX_, stickY_});
}

// The scoring has taken this ball (dot balls too).
bool BattingBot::Scored() const {
    const UIManager* ui = MenuManager::GameplayUI();
    return ui && ui->lastScoredBall == Match().BallNumber();
}

void BattingBot::ResetForNextBall() const {
    if (!Match().BowlAgain())
        if (UIManager* ui = MenuManager::GameplayUI()) ui->ClickedBowlerResetButton();
}

// Nothing more is to be bowled: the bot then quits (or, in a practice innings, takes
// the revive after a wicket a few seconds later).
void BattingBot::EndOfInnings(double now) {
    const MatchView match = Match();
    const bool wicket = match.WicketDown();
    if (reviveAfterWicket && wicket && ballsOver_ < balls) {
        reviveAt_ = now + kReviveDelay;
        afterRevive_ = phase_;
        phase_ = BotPhase::Reviving;
    } else if (match.MatchDecided() || wicket) {
        quitAt_ = now + kQuitAfterResult;
        phase_ = BotPhase::Finished;
    } else if (ballsOver_ >= balls || match.InningsOver()) {
        quitAt_ = now + kQuitDelay;
        phase_ = BotPhase::Finished;
    }
}

bool BattingBot::PlayTutorialStep(double now) {
    const int step = TutorialProgress::Step();
    // A tutorial resumed in a later match opens with the objective screen like any match.
    if (world().FindObjectOfType<ObjectiveScreenListner>()) return false;
    if (step != TutorialStep::kFirstRun && step != TutorialStep::kSliderDone) {
        if (step == TutorialStep::kBowling) Begin();  // the first delivery is on its way: bat as in any innings
        return false;
    }
    if (tutorialActionAt_ < 0) tutorialActionAt_ = now + kReadTutorialStep;
    if (now < tutorialActionAt_) return true;
    tutorialActionAt_ = now + kReadTutorialStep;
    if (step == TutorialStep::kFirstRun)
        Match().SlideBattingSlider();
    else
        Match().Swing();  // the swing's strike is the tap that starts the bowling
    return true;
}

bool BattingBot::Interrupted() {
    // A full-screen advert in the window waits for its player: the bot watches it as far as
    // it pays (a rewarded one) or until it may be closed, and closes it.
    if (services::HouseAds* ads = services::HouseAds::Current(); ads && ads->showing()) {
        const bool rewarded = ads->showingKind() == "rewarded" || ads->showingKind() == "rewarded_interstitial";
        if (rewarded ? ads->rewardEarned() : ads->closable()) ads->Close();
        return true;
    }
    // A rating dialog over a result screen stops the game behind it: the bot answers "later".
    if (NativeAndroidRateDialogListener* dialog = NativeAndroidRateDialogListener::open.get()) {
        if (!Press("LaterButton")) dialog->laterBtnClicked();
        return true;
    }
    // The over-completed card holds the match until CONTINUE; the bot presses it once the
    // card has frozen play, after the card's own advert had its moment.
    if (const MatchView match = Match(); match.OverCardHolding()) {
        match.ContinueAfterOver();
        return true;
    }
    return false;
}

void BattingBot::LateUpdate() {
    if (Interrupted()) return;
    const double now = world().clock().time();
    // A phase that hands over to one acting in the same frame returns true.
    for (bool again = true; again;) {
        if (phase_ != BotPhase::Finished && !Match().Up()) return;
        switch (phase_) {
            case BotPhase::Starting:
                again = Start(now);
                break;
            case BotPhase::WaitingForBall:
                again = WaitForBall(now);
                break;
            case BotPhase::Aiming:
                again = AimAndSwing(now);
                break;
            case BotPhase::Watching:
                again = Watch(now);
                break;
            case BotPhase::Rebowling:
                again = AwaitRebowl(now);
                break;
            case BotPhase::BallOver:
                again = AwaitNextBall(now);
                break;
            case BotPhase::BallOverHeld:
                again = HoldOver(now);
                break;
            case BotPhase::Reviving:
                again = AwaitRevive(now);
                break;
            case BotPhase::Finished:
                again = Finish(now);
                break;
        }
    }
}

void BattingBot::Begin() {
    phase_ = BotPhase::WaitingForBall;
    PlanBall();
}

bool BattingBot::Start(double now) {
    if (PlayTutorialStep(now)) return false;
    if (phase_ != BotPhase::Starting) return true;  // the tutorial has the bowling under way
    if (!waitForObjective) {
        Begin();
        return true;
    }
    // The objective screen opens the match; its OK starts the countdown and the bowling.
    auto* objective = world().FindObjectOfType<ObjectiveScreenListner>();
    if (!objective) return false;
    if (sceneSeenAt_ < 0) sceneSeenAt_ = now;
    if (now - sceneSeenAt_ < kReadObjective) return false;
    Begin();
    if (!Press("Objective/DialogueBox/OkButton")) objective->OkButtonPressed();
    return false;
}

bool BattingBot::TakeDelivery(double now) {
    engine::GameObject* delivered = Match().DeliveredBall();
    if (!delivered || delivered == ball_.get()) return false;
    ball_ = delivered;
    deliveredAt_ = now;
    phase_ = BotPhase::Aiming;
    PlanBall();
    return true;
}

bool BattingBot::WaitForBall(double now) {
    if (TakeDelivery(now)) return true;
    Aim();  // waiting for the run-up
    return false;
}

bool BattingBot::AimAndSwing(double now) {
    if (TakeDelivery(now)) return true;
    if (!ball_) {
        phase_ = BotPhase::WaitingForBall;  // the ball was taken away before it was over
        return true;
    }
    if (SwingWhenDue(now)) phase_ = BotPhase::Watching;
    FollowBall(now);
    return false;
}

bool BattingBot::Watch(double now) {
    if (TakeDelivery(now)) return true;
    if (!ball_) {
        phase_ = BotPhase::WaitingForBall;
        return true;
    }
    FollowBall(now);
    return false;
}

bool BattingBot::AwaitRebowl(double now) {
    if (TakeDelivery(now)) return true;
    if (ball_) return false;
    phase_ = BotPhase::WaitingForBall;  // the stuck ball is gone: aim for the run-up
    return true;
}

bool BattingBot::AwaitNextBall(double now) { return TakeDelivery(now); }

bool BattingBot::HoldOver(double now) {
    if (TakeDelivery(now)) return true;
    if (SwingWhenDue(now)) phase_ = BotPhase::BallOver;
    return false;
}

bool BattingBot::AwaitRevive(double now) {
    if (now < reviveAt_) return false;
    reviveAt_ = -1;
    engine::Trace::Event("revive", {{"ball", Match().BallNumber()}});
    Revive();
    phase_ = afterRevive_;
    return false;
}

bool BattingBot::Finish(double now) {
    if (quitWhenOver && now >= quitAt_) world().RequestQuit();
    return false;
}

bool BattingBot::SwingWhenDue(double now) {
    Aim();
    const MatchView match = Match();
    // The bot judges the ball from the moment it leaves the hand, not only once the
    // game starts measuring it, so a badly read ball can be swung at far too soon.
    engine::GameObject* ball = match.BallComing();
    const std::optional<engine::Vec3> point = match.MeasuringPoint();
    if (match.PreciseTiming()) {
        if (!releaseAt_ && ball && point) releaseAt_ = PlanRelease(*ball, *point, match.SwingLead());
        return releaseAt_ && now >= *releaseAt_ && Swing(*releaseAt_);
    }
    // A key pressed now is seen by the joystick a frame later.
    const float lead = swingByKey ? kReleaseLead + 1.0f / 60 : kReleaseLead;
    const std::optional<float> distance = match.BallDistance(), speed = match.BallSpeed();
    return distance && speed && *distance - *speed * lead <= swingAt_ && Swing(std::nullopt);
}

bool BattingBot::Swing(std::optional<double> at) {
    const MatchView match = Match();
    if (!swingByKey) return at ? match.Swing(*at) : match.Swing();
    if (!match.CanBat()) return false;
    keyPress_ = at.value_or(world().clock().time());
    return true;
}

std::optional<double> BattingBot::TakeKeyPress() { return std::exchange(keyPress_, std::nullopt); }

void BattingBot::FollowBall(double now) {
    if (Match().BallDead(ball_.get()) || Scored()) {
        ++ballsOver_;
        phase_ = phase_ == BotPhase::Watching ? BotPhase::BallOver : BotPhase::BallOverHeld;
        EndOfInnings(now);
        return;
    }
    // A struck ball that stops in the field: nothing else will end this delivery.
    const auto* body = ball_->GetComponent<engine::Rigidbody>();
    const bool resting = body && Match().BallPlayed() && glm::length(body->velocity()) < kRestSpeed;
    if (resting && restingSince_ < 0) restingSince_ = now;
    if (!resting) restingSince_ = -1;
    const bool rested = restingSince_ >= 0 && now - restingSince_ >= kRestBeforeReset;
    if (rested || now - deliveredAt_ >= kGiveUpAfter) {
        // The delivery is bowled again under the same number: it is not over yet.
        ResetForNextBall();
        phase_ = BotPhase::Rebowling;
    }
}

}  // namespace app
