/*
 * Turns the match's events into calls on the scoring and the display. ConnectMatchAnswers binds
 * one handler to each event, and the handlers look up UIManager and HudManager at the moment the
 * event fires instead of keeping pointers, so a canvas that appears later is still found. Ways a
 * ball can end lead to the scoring; a wicket is decided here from the current mode's row.
 */
#include "game/modes/MatchAnswers.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Trace.h"
#include "engine/ui/Slider.h"
#include "game/core/Constants.h"
#include "game/gameplay/MatchEvents.h"
#include "game/modes/HudManager.h"
#include "game/modes/MatchHandOff.h"
#include "game/modes/MatchModes.h"
#include "game/modes/UIManager.h"
#include "game/ui/MenuManager.h"
#include "game/ui/ScreenManager.h"

namespace {

UIManager* Scoring() { return MenuManager::GameplayUI(); }
HudManager* Display() { return MenuManager::Hud(); }

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

}  // namespace

// In a mode that does not record, the flag keeps the value of the last single-wicket innings.
void RecordSingleWicketResult(const ModeRules& rules, bool won) {
    if (rules.recordsSingleWicketResult) Constants::isWonSingleWicketMatch = won;
}

// With an id that names no mode, nothing is recorded, traced or opened, and only the pause button
// is hidden.
void AnswerWicket() {
    if (const ModeRules* rules = CurrentMode()) {
        // Recorded before the screen is asked for, since the single-wicket result screen reads the
        // flag as it is enabled.
        RecordSingleWicketResult(*rules, false);
        engine::Trace::Event("status", {{"status", "out"}});
        // A hand-off takes the place of the result screen: its listener gets won = false, out =
        // true, the runs, the balls and the row's out delay, which is 6 seconds in all four modes.
        // Without a hand-off the same delay goes to ShowPanel.
        if (MatchHandOff::active)
            MatchHandOff::ended.Emit({false, true, Constants::totalRuns, Constants::ballNumber, rules->out.delay});
        else if (ScreenManager* screens = MenuManager::Screens())
            screens->ShowPanel(rules->out.screen, rules->out.delay);
        if (HudManager* hud = Display()) hud->Panel(rules->mode).SetWickets(1);
    }
    if (HudManager* hud = Display()) hud->PauseButtonHandler(false);
}

void AnswerFielded(const std::string& fielder) {
    UIManager* ui = Scoring();
    // The meter holds a fraction while the batters run, so 2.9 is traced as 2 completed runs. A
    // missing scoring object or slider gives 0, and the event is traced all the same.
    const int runs = ui && ui->runsSlider ? static_cast<int>(std::trunc(ui->runsSlider->value())) : 0;
    engine::Trace::Event("outcome", {{"kind", "fielded"}, {"runs", runs}, {"fielder", fielder}});
    if (ui) ui->GetScoreForThisShot();
}

void AnswerInningsReset() {
    if (UIManager* ui = Scoring()) {
        ui->lastScoredBall = 0;
        if (ui->messages) ui->messages->Clear();
    }
    HudManager* hud = Display();
    if (!hud) return;
    // Each mode's panel is cleared, not just the current one, so a mode entered later does not
    // start with the wicket of an earlier innings.
    for (const ModeRules& rules : AllModes()) hud->Panel(rules.mode).wickets = 0;
    hud->SetTotalRuns(0);
    hud->SetTotalRunsBeatYourBest(0);
    hud->SetBallsFiveOversMatch();
    hud->SetTotalRunsFiveOversMatch(0);
    hud->SetTotalRunsSingleWicket(0);
    hud->ResetBalls();
    hud->ResetBallsForSingleWicket();
}

// The handlers capture nothing and can outlive any scene. A second call would add a second set of
// them, and a ball would then be scored more than once.
void ConnectMatchAnswers() {
    // The scoring: how each ball ended.
    MatchEvents::ballMissed.Connect([] {
        if (UIManager* ui = Scoring()) ui->GetScoreFromMissedBall();
    });
    MatchEvents::boundaryScored.Connect([](int runs) {
        if (UIManager* ui = Scoring()) {
            // The runs of a boundary come with the event and not from the meter, so the meter is
            // put away before they are counted.
            ui->RunsSlider(false);
            ui->GetScoreForThisBoundary(runs);
        }
    });
    MatchEvents::ballFielded.Connect(AnswerFielded);
    // Scored from the same call as a fielded ball, but with no "outcome" event in the trace.
    MatchEvents::ballGathered.Connect([] {
        if (UIManager* ui = Scoring()) ui->GetScoreForThisShot();
    });
    MatchEvents::celebrationEnded.Connect([] {
        if (UIManager* ui = Scoring()) ui->Wait1();
    });
    MatchEvents::wicketFell.Connect(AnswerWicket);
    Constants::inningsReset.Connect(AnswerInningsReset);

    // The display.
    MatchEvents::banner.Connect([](const std::string& text) {
        if (UIManager* ui = Scoring()) ui->ShotIndicationFunction(text);
    });
    MatchEvents::resultBanner.Connect([](const std::string& text) {
        if (UIManager* ui = Scoring()) ui->ShowResultMessage(text);
    });
    MatchEvents::pauseButtonShown.Connect([](bool shown) {
        if (HudManager* hud = Display()) SetActive(hud->pauseButton, shown);
    });
    MatchEvents::runsMeterShown.Connect([](bool shown) {
        if (UIManager* ui = Scoring()) ui->RunsSlider(shown);
    });
    MatchEvents::swingTimed.Connect([](float offsetMs) {
        if (UIManager* ui = Scoring()) ui->ShowTimingFeedback(offsetMs);
    });
    MatchEvents::playFrozen.Connect([] {
        if (HudManager* hud = Display()) {
            SetActive(hud->pauseButton, false);
            SetActive(hud->customizationHandIcon, true);
        }
    });
    MatchEvents::deliveryBowled.Connect([](const std::string& text) {
        HudManager* hud = Display();
        if (!hud) return;
        // The text is optional: without it the pill is still shown.
        if (hud->deliveryText) hud->deliveryText->text = text;
        SetActive(hud->deliveryPill, true);
    });
    MatchEvents::aimMoved.Connect([](float x, float y) {
        if (UIManager* ui = Scoring()) ui->SetShotNumber(x, y);
    });

    // The first-run tutorial.
    MatchEvents::tutorialBallMarked.Connect([] {
        if (HudManager* hud = Display()) hud->BallFillingTutorial();
    });
    MatchEvents::skipTutorialShown.Connect([](bool shown) {
        if (HudManager* hud = Display()) SetActive(hud->skipTutorialBtn, shown);
    });
    MatchEvents::tutorialInningsGoesOn.Connect([] {
        if (HudManager* hud = Display()) hud->HudUIBeatYourBest();
    });
}
