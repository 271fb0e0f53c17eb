/*
 * Turns each ended ball into runs and decides whether the innings goes on. Fielded balls,
 * boundaries and misses have an entry call each, and all three meet in ScoreBall, which updates
 * the total and the display and then either schedules the next ball or lets CheckMatchStatus
 * choose between a win, a loss and another ball. Total, ball number and the decided flag live in
 * Constants, so a delivery must be counted before it is scored. Messages go through the message
 * slot when one is set and otherwise straight to the screen objects.
 */
#include "game/modes/UIManager.h"

#include <cmath>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Trace.h"
#include "engine/core/World.h"
#include "game/core/Constants.h"
#include "game/core/PrefKeys.h"
#include "game/core/ScreenIds.h"
#include "game/core/TutorialSteps.h"
#include "game/gameplay/DirectionManager.h"
#include "game/gameplay/DistanceDetector.h"
#include "game/gameplay/GameManager.h"
#include "game/gameplay/LoftListner.h"
#include "game/gameplay/OutManager.h"
#include "game/modes/HudManager.h"
#include "game/modes/MatchHandOff.h"
#include "game/modes/MatchAnswers.h"
#include "game/modes/MatchModes.h"
#include "game/records/CareerStats.h"
#include "game/records/InningsLog.h"
#include "game/records/TimingFeedback.h"
#include "game/ui/MenuManager.h"
#include "game/ui/ScreenManager.h"

namespace {
HudManager* Hud() { return MenuManager::Hud(); }
ScreenManager* Screens() { return MenuManager::Screens(); }

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

// A result is waiting for its screen, or a wicket has ended the innings: the ball
// that did it is the last one scored.
bool Decided() {
    if (Constants::matchDecided) return true;
    const GameManager* game = GameManager::instance.get();
    // Without a GameManager there is no wicket to find, so scoring stays open.
    return game && game->wicketDown;
}
}  // namespace

UIManager::UIManager() {
    Expose("ClickedShotButton", &UIManager::ClickedShotButton);
    Expose("ClickedBowlerResetButton", &UIManager::ClickedBowlerResetButton);
    Expose("GetScoreForThisShot", &UIManager::GetScoreForThisShot);
    Expose("GetScoreFromMissedBall", &UIManager::GetScoreFromMissedBall);
    Expose("ResetAllCashTexts", &UIManager::ResetAllCashTexts);
    // The names of the three timed calls, Wait1, Wait and waitForPopup, must match the strings
    // given to Invoke and CancelInvoke further down.
    Expose("Wait1", &UIManager::Wait1);
    Expose("Wait", &UIManager::Wait);
    Expose("waitForPopup", &UIManager::waitForPopup);
}

void UIManager::OnEnable() { ResetAllCashTexts(); }

// --- scoring ---

int UIManager::SpriteFor(int runs) const {
    // A four uses entry 3 and a six entry 5; 0 runs gives -1, which callers take as no sprite.
    const int i = runs - 1;
    return i >= 0 && i < static_cast<int>(runsSprite.size()) ? i : -1;
}

void UIManager::ShowRunsImage(int spriteIndex) {
    // The slot is sent the runs as text, not the index: index 3 is posted as "4", and
    // ShowRunsSprite turns that back into 3.
    const bool known = spriteIndex >= 0 && spriteIndex < static_cast<int>(runsSprite.size());
    // The popup takes its sprite when its turn comes; one with no sprite keeps the last.
    if (messages) return messages->Post(MessageSlot::Kind::Runs, known ? std::to_string(spriteIndex + 1) : "");
    SetActive(scoreIndication, true);
    if (scoreIndicationImage && known) scoreIndicationImage->sprite = runsSprite[static_cast<size_t>(spriteIndex)];
}

void UIManager::ShowRunsSprite(const std::string& runs) {
    // std::stoi throws on text that doesn't start with a number, so the argument must be empty or
    // a run count.
    const int i = runs.empty() ? -1 : SpriteFor(std::stoi(runs));
    if (scoreIndicationImage && i >= 0) scoreIndicationImage->sprite = runsSprite[static_cast<size_t>(i)];
}

void UIManager::ShowHighScoreBadge() {
    if (messages) return messages->Post(MessageSlot::Kind::Record, "NEW HIGH SCORE!");
    SetActive(newHighScoreIndication, true);
}

void UIManager::ScoreTrace(int runs) const {
    engine::Trace::Event("score",
                         {{"runs", runs}, {"totalRuns", Constants::totalRuns}, {"ballNumber", Constants::ballNumber}});
}

void UIManager::FillLoft(float amount) const {
    MenuManager* menu = MenuManager::instance.get();
    if (menu && menu->_loftListner) menu->_loftListner->FillLoftSliderValue(amount);
}

void UIManager::ResetFieldersAnimation() const {
    if (GameManager* game = GameManager::instance.get()) game->ResetFieldersAnimation();
}

void UIManager::GetScoreForThisShot() {
    // A ball that ends after the decision must not change the total, so each of the three entry
    // calls begins with this check.
    if (Decided()) return;
    FillLoft(kLoftForFieldedShot);
    DistanceDetector::StopMeasuring();
    // Only completed runs count: a meter at 2.9 scores 2, and a missing meter scores 0.
    const int runs = runsSlider ? static_cast<int>(std::trunc(runsSlider->value())) : 0;
    // A gathered ball with no completed run shows the image of the last scoring one.
    if (runs > 0) index = runs - 1;
    ShowRunsImage(index);
    ScoreBall(runs, BallEnd::Fielded);
}

void UIManager::GetScoreForThisBoundary(int score) {
    if (Decided()) return;
    FillLoft(kLoftForBoundary);
    DistanceDetector::StopMeasuring();
    ShowRunsImage(SpriteFor(score));
    ResetFieldersAnimation();
    ScoreBall(score, BallEnd::Boundary);
}

void UIManager::GetScoreFromMissedBall() {
    if (Decided()) return;
    // A miss leaves the loft meter and the runs image alone.
    ScoreBall(0, BallEnd::DotBall);
}

void UIManager::ScoreBall(int runs, BallEnd end) {
    // Recorded before the mode is looked up, so the ball counts as scored even when no mode is
    // current. ClickedBowlerResetButton compares this with ballNumber to tell a scored ball from
    // one still in play.
    lastScoredBall = Constants::ballNumber;
    const ModeRules* rules = CurrentMode();
    if (!rules) return;
    LogBall(runs, end == BallEnd::Boundary);
    // The record check, the trace and the match status below all read this total, so the runs have
    // to be added first.
    Constants::totalRuns += runs;
    // A dot ball leaves the total unchanged and so can't set a record.
    if (rules->keepsBest && end != BallEnd::DotBall) BeatYourBestHighScore();
    if (HudManager* hud = Hud()) ShowScoredBall(*hud, *rules, runs);
    ScoreTrace(runs);
    if (!rules->won) {
        // Only a wicket ends this innings.
        const NextBallDelays& next = rules->nextBall;
        ScheduleNextBall(end == BallEnd::Boundary  ? next.boundary
                         : end == BallEnd::DotBall ? next.dotBall
                                                   : next.fielded);
        return;
    }
    CheckMatchStatus(end == BallEnd::Boundary);
}

void UIManager::LogBall(int runs, bool boundary) const {
    const GameManager* game = GameManager::instance.get();
    const engine::GameObject* ball = game ? game->ballCloneToDestroy.get() : nullptr;
    const DirectionManager* direction = game ? game->_directionManager.get() : nullptr;
    const engine::GameObject* crease = direction ? direction->ballInstantiatePosition1.get() : nullptr;
    // Stands in for the ball's position when the ball is gone, which logs a shot of no length;
    // with no crease either, both points are the origin.
    const engine::Vec3 from = crease ? crease->transform().position() : engine::Vec3(0);
    InningsLog::Faced(Constants::ballNumber);
    InningsLog::Scored(runs, boundary, ball ? ball->transform().position() : from, from);
}

// --- match status ---

void UIManager::ScheduleNextBall(float delay) {
    // Keeps a single Wait1 pending: an earlier one left running could hand the controls back
    // before this delay is over.
    CancelInvoke("Wait1");
    Invoke("Wait1", delay);
}

void UIManager::CheckMatchStatus(bool isBoundary) {
    if (Constants::matchDecided) return;
    // The target is tested before the ball count, so reaching it off the last ball wins. With a
    // target of 50, a total of 50 on the final ball is a win and 49 is a loss.
    if (Constants::totalRuns >= Constants::totalTarget) return Decide(true);
    if (Constants::ballNumber == Constants::totalBalls) return Decide(false);
    if (Constants::ballNumber > Constants::totalBalls) return;
    // Dot balls arrive here with isBoundary false and so wait as long as fielded ones.
    ScheduleNextBall(isBoundary ? kNextBallDelays.boundary : kNextBallDelays.fielded);
}

void UIManager::Decide(bool won) {
    if (HudManager* hud = Hud()) hud->PauseButtonHandler(false);
    const ModeRules* rules = CurrentMode();
    // Stays empty when there is no current mode or it has no screen for this outcome; the block
    // below is then skipped and only Wait is scheduled.
    std::optional<ResultScreen> result;
    if (rules) result = won ? rules->won : rules->lost;
    if (result) {
        engine::Trace::Event("status", {{"status", won ? "won" : "lost"}});
        RecordSingleWicketResult(*rules, won);
        // Set before the result is handed over or its panel shown, so whatever those calls set off
        // already finds the match decided.
        Constants::matchDecided = true;
        if (MatchHandOff::active)
            MatchHandOff::ended.Emit({won, false, Constants::totalRuns, Constants::ballNumber, result->delay});
        else if (ScreenManager* screens = Screens())
            screens->ShowPanel(result->screen, result->delay);
        MenuManager::SetBattingControls(false);
        if (GameManager* game = GameManager::instance.get()) {
            if (won)
                game->PlayerCelebrate();
            else
                game->PlayerDisoppoint();
        }
        CareerStats::InningsEnded();
    }
    Invoke("Wait", kAfterDecisionDelay);
}

void UIManager::Wait1() {
    // Checked again as the timer fires, since the match may have been decided or a cut scene begun
    // during the delay.
    if (Decided() || Constants::isCutScenePlaying) return;
    MenuManager::SetBattingControls(true);
}

void UIManager::Wait() {
    // Until the tutorial is completed the bowler is left running.
    if (Constants::GetPref(PrefKeys::TutorialManager) == TutorialStep::kCompleted)
        if (GameManager* game = GameManager::instance.get()) game->FinishBowling();
}

void UIManager::BeatYourBestHighScore() {
    // Equalling the record isn't enough: with 50 stored, a total of 50 returns here and 51 goes
    // on. Showing the badge clears highScoreIndicationOnce, so later balls don't show it again
    // while the flag stays cleared.
    if (Constants::GetPref(PrefKeys::HighScoreBeatYourBest) >= Constants::totalRuns ||
        !Constants::highScoreIndicationOnce)
        return;
    switch (Constants::GetPref(PrefKeys::HighScoreOnce)) {
        case 0:
            // The very first record of the install earns no badge; the next one does.
            Constants::SetPrefs(PrefKeys::HighScoreOnce, 1);
            break;
        case 1:
            Constants::highScoreIndicationOnce = false;
            ShowHighScoreBadge();
            break;
        case 2:
            Constants::highScoreIndicationOnce = false;
            ShowHighScoreBadge();
            if (Constants::isChangeModePopup) {
                // Restarts the delay if a popup is already pending, so that only one comes.
                CancelInvoke("waitForPopup");
                Invoke("waitForPopup", kChangeModePopupDelay);
            }
            break;
        default:
            break;
    }
}

void UIManager::waitForPopup() {
    if (ScreenManager* screens = Screens())
        screens->ShowPanel(engine::Random::Range(0, 2) == 0 ? ScreenId::kChallengesPopup : ScreenId::kMultiplayerPopup);
    engine::Time::SetTimeScale(0);
}

// --- the display ---

void UIManager::RunsSlider(bool decider) {
    if (runsSlider) runsSlider->gameObject().SetActive(decider);
}

void UIManager::ShowTimingFeedback(float offsetMs) {
    // NaN has no timing to put into words, so it is dropped before the text is built.
    if (!timingFeedback || std::isnan(offsetMs) || Constants::GetPref(PrefKeys::HideTimingFeedback) != 0) return;
    const std::string text = TimingFeedback::Text(offsetMs, Constants::GetPref(PrefKeys::LanguageIndex));
    // It goes with its own grade, which may still be waiting its turn.
    if (messages) return messages->AddDetail(text);
    if (timingFeedbackText) timingFeedbackText->text = text;
    // Shown again from the start, so it stays up as long as the banner above it.
    timingFeedback->SetActive(false);
    timingFeedback->SetActive(true);
}

void UIManager::ShotIndicationFunction(const std::string& info) {
    if (messages) return messages->Post(MessageSlot::Kind::Shot, info);
    SetActive(shotIndication, true);
    if (shotIndicationText) shotIndicationText->text = info;
}

void UIManager::ShowResultMessage(const std::string& text) {
    if (messages) return messages->Post(MessageSlot::Kind::Result, text);
    // Without a message slot, results and shot grades share this banner, and the later text
    // replaces the earlier.
    SetActive(shotIndication, true);
    if (shotIndicationText) shotIndicationText->text = text;
}

void UIManager::ResetAllCashTexts() {
    const std::string cash = std::to_string(Constants::GetPref(PrefKeys::TotalCash));
    for (const auto& label : allCashText)
        if (label) label->text = cash;
}

void UIManager::SetShotNumber(float x, float y) {
    // The two axes are added, not measured as a length, so a full diagonal gives 2 and still lands
    // in the top band. A push of 0.3 and -0.2 gives 0.5, which becomes band 0.6. Upper bounds are
    // exclusive: exactly 0.4 also goes to 0.6.
    const float s = std::abs(x) + std::abs(y);
    Constants::shortNumber = s;
    DirectionManager* direction = nullptr;
    // direction may stay null; the band is still stored and only the forces are skipped.
    if (GameManager* game = GameManager::instance.get()) direction = game->_directionManager.get();
    // The two weakest bands have no shot-table row: their drive and lift (newtons, before
    // the grade's multiplier) are set here, a soft push that stays in the infield.
    if (s < 0.2f) {
        Constants::shortNumber = 0.2f;
        if (direction) {
            direction->upForce = 20;
            direction->forwardForce = 300;
        }
    } else if (s < 0.4f) {
        Constants::shortNumber = 0.4f;
        if (direction) {
            direction->upForce = 60;
            direction->forwardForce = 350;
        }
    } else if (s < 0.6f) {
        // From this band up only the band is set, and the forces are left as they are.
        Constants::shortNumber = 0.6f;
    } else if (s < 0.8f) {
        Constants::shortNumber = 0.8f;
    } else {
        Constants::shortNumber = 1;
    }
}

void UIManager::ClickedShotButton() {
    if (GameManager* game = GameManager::instance.get()) game->ShotTheBall();
}

void UIManager::ClickedBowlerResetButton() {
    GameManager* game = GameManager::instance.get();
    if (!game || Decided()) return;
    // Every ball of the innings has been bowled and scored: there is none to bowl again.
    if (Constants::ballNumber >= Constants::totalBalls && lastScoredBall >= Constants::ballNumber) return;
    // The ball being bowled again was counted when it left the bowler's hand; unless it
    // was scored, it is the same ball and keeps its number, so the innings still ends.
    if (Constants::ballNumber > lastScoredBall) {
        // With ball 6 scored and ball 7 on its way, the count goes back to 6, so the next delivery
        // is 7 again and the trace below reports 7. Had 7 been scored, the count would stay and
        // the trace would report 8.
        UncountDelivery();
    }
    engine::Trace::Event("bowler_reset", {{"ball", Constants::ballNumber + 1}});
    game->ResetBowler();
    game->PrepareNextDelivery();
    if (game->_outManager) game->_outManager->WicketReset();
    // The struck ball took the controls away; the delivery bowled again needs them back.
    MenuManager::SetBattingControls(true);
}
