/*
 * Switches the match display between the scoreboards of the modes, the activities' panel and the
 * first-run tutorial, so that one of them shows at a time. Every mode set-up goes through
 * ShowModePanel, which hands the display to the tutorial while the stored step is the first run
 * and returns false; the set-ups use that result to decide whether to draw opponents or report the
 * tutorial's start. Avatars and names are looked up by index in two parallel lists. The countdown
 * runs as a sequence that shares countDown and the stopped bowler's animator with the method that
 * starts it.
 */
#include "game/modes/HudManager.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/Constants.h"
#include "game/core/PlayerName.h"
#include "game/core/PrefKeys.h"
#include "game/core/ScreenIds.h"
#include "game/core/SoundManager.h"
#include "game/core/TutorialSteps.h"
#include "game/gameplay/GameManager.h"
#include "game/gameplay/TutorialProgress.h"
#include "game/ui/MenuManager.h"
#include "game/ui/ScreenManager.h"

namespace {
constexpr float kTutorialCrowdVolume = 0.3f;

// Scene references may be left unset in a cut-down canvas; writing to one is then a no-op.
void Show(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (label) label->text = text;
}

void Show(const engine::Ref<engine::Text>& label, int number) { Show(label, std::to_string(number)); }

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

}  // namespace

HudManager::HudManager() {
    Expose("HudUIChellenges", &HudManager::HudUIChellenges);
    Expose("HudUIBeatYourBest", &HudManager::HudUIBeatYourBest);
    Expose("HudUIFiveOvers", &HudManager::HudUIFiveOvers);
    Expose("HudUISingleWicket", &HudManager::HudUISingleWicket);
    Expose("HudUIForActivity", &HudManager::HudUIForActivity);
    Expose("ResetBalls", &HudManager::ResetBalls);
    Expose("ResetBallsForSingleWicket", &HudManager::ResetBallsForSingleWicket);
    Expose("SetBallsFiveOversMatch", &HudManager::SetBallsFiveOversMatch);
    Expose("CustomizationButtonPressed", &HudManager::CustomizationButtonPressed);
    Expose("CountDown", &HudManager::CountDown);
    Expose("BallFillingTutorial", &HudManager::BallFillingTutorial);
    Expose("SkipTutorial", &HudManager::SkipTutorial);
}

// --- mode set-ups ---

bool HudManager::ShowModePanel(const engine::Ref<engine::GameObject>& shown, const ModeScoreboard* scored) {
    drewFiveOversOpponent_ = false;
    if (Constants::GetPref(PrefKeys::TutorialManager) == TutorialStep::kFirstRun) {
        ShowTutorialPanel();
        return false;
    }
    PauseButtonHandler(true);
    // Panels are matched by the address of their root reference, not by the object it points to. A
    // caller must therefore pass the member itself: a copy would match nothing and hide every
    // panel. Passing hudForActivityScene matches no scoreboard, so all of those go off.
    for (const ModeScoreboard& panel : panels_) SetActive(panel.root, &panel.root == &shown);
    SetActive(hudForActivityScene, &hudForActivityScene == &shown);
    SetActive(hudForTutorial, false);
    if (scored) scored->SetTotalRuns(0);
    PauseButtonHandler(true);
    return true;
}

// Takes over from any mode: the scoreboards and the activities' panel go off, the batting slider
// replaces both joysticks, and the pause and customization buttons are hidden.
void HudManager::ShowTutorialPanel() {
    for (const ModeScoreboard& panel : panels_) SetActive(panel.root, false);
    SetActive(hudForActivityScene, false);
    SetActive(hudForTutorial, true);
    // A tutorial played again from the menu starts with its marks empty.
    for (const auto& mark : ballFillingTutorial)
        if (mark) mark->gameObject().SetActive(false);
    // Goes back to 0 together with the hidden marks, since BallFillingTutorial uses it as the
    // index of the next mark to show.
    tutorialBallFilling = 0;
    if (MenuManager* menu = MenuManager::instance.get()) {
        SetActive(menu->battingSlider, true);
        SetActive(menu->fixedJoystickForGameplay, false);
        SetActive(menu->fixedJoystickTutorial, false);
    }
    PauseButtonHandler(false);
    if (SoundManager* sound = SoundManager::instance.get()) sound->PlayMusic("crowd", kTutorialCrowdVolume);
    TutorialProgress::OfferSkipButton(0);
}

// A mode's set-up shows its own panel with its total at 0.
bool HudManager::ShowModePanel(MatchMode mode) {
    const ModeScoreboard& panel = Panel(mode);
    return ShowModePanel(panel.root, &panel);
}

void HudManager::HudUIChellenges() {
    if (ShowModePanel(MatchMode::Chellenges)) SetPlayerAvatarChellenges(Constants::GetPref(PrefKeys::SelectedPlayer));
}

// Only this set-up reports the tutorial's start; the others give way to the tutorial panel without
// a report.
void HudManager::HudUIBeatYourBest() {
    if (!ShowModePanel(MatchMode::BeatYourBest)) TutorialProgress::ReportState("TutorialStarted");
}

void HudManager::HudUIFiveOvers() {
    // The flag takes the draw's own result, so it stays false both when the tutorial took over and
    // when the avatar pool is empty.
    if (ShowModePanel(MatchMode::FiveOversMatch))
        drewFiveOversOpponent_ = SetPlayerAvatarFiveOvers(Constants::GetPref(PrefKeys::SelectedPlayer));
}

// Draws no opponent: the two players of this mode come through SetPlayerAvatarSingleWicket, with
// both indices given by the caller.
void HudManager::HudUISingleWicket() { ShowModePanel(MatchMode::SingleWicket); }

void HudManager::HudUIForActivity() { ShowModePanel(hudForActivityScene, nullptr); }

// The record is raised before the best is read back, so both labels agree on the same ball: with
// 40 stored, a score of 46 stores 46 and shows 46 twice. An equal or lower score writes nothing to
// the preferences.
void HudManager::SetTotalRunsBeatYourBest(int score) {
    if (Constants::GetPref(PrefKeys::HighScoreBeatYourBest) < score)
        Constants::SetPrefs(PrefKeys::HighScoreBeatYourBest, score);
    const ModeScoreboard& panel = Panel(MatchMode::BeatYourBest);
    panel.SetTotalRuns(score);
    panel.SetBest(Constants::GetPref(PrefKeys::HighScoreBeatYourBest));
}

// --- opponents ---

const engine::Sprite* HudManager::Avatar(int index) const {
    if (index < 0 || index >= PoolSize()) {
        engine::log::Error("No player avatar " + std::to_string(index) + " of " + std::to_string(PoolSize()));
        return nullptr;
    }
    return &playerAvatars[static_cast<size_t>(index)];
}

const std::string* HudManager::NameAt(int index) const {
    if (index < 0 || index >= static_cast<int>(playerNames.size())) {
        engine::log::Error("No player name " + std::to_string(index) + " of " + std::to_string(playerNames.size()));
        return nullptr;
    }
    return &playerNames[static_cast<size_t>(index)];
}

void HudManager::SetPlayerAvatarChellenges(int index) {
    const int n = PoolSize();
    // An empty pool ends the method before the remainder by n, which would divide by zero. The
    // panel and the stored opponent then stay as they were.
    if (n == 0) {
        engine::log::Error("HudManager has no player avatars to draw an opponent from");
        return;
    }
    const ModeScoreboard& panel = Panel(MatchMode::Chellenges);
    ShowPlayer(panel, index);
    // The drawn opponent may wear the player's own avatar.
    const int opponent = engine::Random::Range(0, n);
    ShowOpponent(panel, Avatar(opponent), opponent);
    Constants::SetPrefs(PrefKeys::SelectedOpponent, (index + 1) % n);
}

bool HudManager::SetPlayerAvatarFiveOvers(int index) {
    const int n = PoolSize();
    if (n == 0) {
        engine::log::Error("HudManager has no player avatars to draw an opponent from");
        return false;
    }
    const ModeScoreboard& panel = Panel(MatchMode::FiveOversMatch);
    ShowPlayer(panel, index);
    // Avatar and name are chosen independently here: the avatar is drawn, the name follows the player.
    const engine::Sprite* drawn = Avatar(engine::Random::Range(0, n));
    // The next pool entry after the player's, wrapping at the end: in a pool of 8, player 3 meets
    // name 4 and player 7 meets name 0. The same index is stored as the selected opponent.
    const int opponent = (index + 1) % n;
    ShowOpponent(panel, drawn, opponent);
    Constants::SetPrefs(PrefKeys::SelectedOpponent, opponent);
    return true;
}

void HudManager::SetPlayerAvatarSingleWicket(int index, int opponentIndex) {
    const ModeScoreboard& panel = Panel(MatchMode::SingleWicket);
    ShowOpponent(panel, Avatar(opponentIndex), opponentIndex);
    ShowPlayer(panel, index);
}

// The avatar is looked up once for all panels, so a bad index is logged once and not once a panel.
// Names are not passed.
void HudManager::SetAlPlayerAvatarsFromGameplay(int index) {
    const engine::Sprite* avatar = Avatar(index);
    // Beat-your-best shows no avatars.
    for (const ModeScoreboard& panel : panels_) panel.player.Show(avatar, nullptr);
}

void HudManager::ShowPlayer(const ModeScoreboard& panel, int index) const {
    const engine::Sprite* avatar = Avatar(index);
    const std::string name = PlayerName::Stored();
    panel.player.Show(avatar, &name);
}

// The name is looked up only after the avatar has been handed over, which keeps the log order: the
// caller's avatar lookup has already run by then.
void HudManager::ShowOpponent(const ModeScoreboard& panel, const engine::Sprite* avatar, int nameIndex) const {
    panel.opponent.Show(avatar, nullptr);
    panel.opponent.Show(nullptr, NameAt(nameIndex));
}

// --- buttons ---

void HudManager::PauseButtonHandler(bool dec) {
    SetActive(pauseButton, dec);
    SetActive(customization, dec);
}

void HudManager::CustomizationButtonPressed() {
    if (MenuManager* menu = MenuManager::instance.get(); menu && menu->_screenManager)
        menu->_screenManager->ShowPanel(ScreenId::kCustomization);
    world().clock().SetTimeScale(0);
}

// Switching off looks the animator up afresh and remembers it; switching on uses only what was
// remembered. Calling with true without an earlier false, or after one that found no bowler, does
// nothing.
void HudManager::SetBowlerAnimating(bool on) {
    if (!on) {
        stoppedBowler_.reset();
        if (GameManager* game = GameManager::instance.get(); game && game->Bowler)
            stoppedBowler_ = game->Bowler->GetComponentInChildren<engine::Animator>(true);
    }
    // The same animator comes back on, even if the scene's controller has gone meanwhile.
    if (stoppedBowler_) stoppedBowler_->SetEnabled(on);
}

void HudManager::CountDown() {
    // A countdown still running is stopped first, otherwise two sequences would lower the same
    // countDown and the numbers would skip.
    if (countdownSequence_) StopSequence(countdownSequence_);
    countDown = 3;
    Show(countDownText, countDown);
    SetActive(countdownPanel, true);
    SetBowlerAnimating(false);
    countdownSequence_ = StartSequence(CountdownSequence());
}

// Expects countDown at 3, as CountDown sets it. The loop shows 3, 2 and 1 and leaves 0, and
// "START" takes it to -1, the value the guard below refuses. With the lead-in of 0.8 s and four
// steps of 1 s, the bowler moves again after about 4.8 s.
engine::Sequence HudManager::CountdownSequence() {
    if (countDown < 0) co_return;
    co_await engine::WaitForSeconds(kCountdownLeadIn);
    for (int i = 0; i < 3; ++i) {
        Show(countDownText, countDown);
        --countDown;
        if (SoundManager* sound = SoundManager::instance.get()) sound->PlaySound("button_clicked");
        co_await engine::WaitForSeconds(kCountdownStep);
    }
    Show(countDownText, "START");
    --countDown;
    co_await engine::WaitForSeconds(kCountdownStep);
    SetActive(countdownPanel, false);
    SetBowlerAnimating(true);
    // Forgets the finished sequence, so the next CountDown does not try to stop one that has
    // ended.
    countdownSequence_ = {};
}

// --- the first-run tutorial ---

void HudManager::BallFillingTutorial() {
    if (tutorialBallFilling < 0 || tutorialBallFilling >= static_cast<int>(ballFillingTutorial.size())) return;
    if (const auto& mark = ballFillingTutorial[static_cast<size_t>(tutorialBallFilling)])
        mark->gameObject().SetActive(true);
    ++tutorialBallFilling;
}

void HudManager::SkipTutorial() {
    GameManager* game = GameManager::instance.get();
    // While the step still reads first run, this call sets the tutorial panel up again with its
    // marks empty and the counter at 0, and the next line then lights the first mark.
    HudUIBeatYourBest();
    BallFillingTutorial();
    MenuManager::SetBattingControls(true);
    if (game && game->ballTipPointer)
        if (auto* sprite = game->ballTipPointer->GetComponent<engine::MeshRenderer>()) sprite->visible = true;
    if (game) SetActive(game->Bowler, true);
    engine::Time::SetTimeScale(1);
    PauseButtonHandler(true);
    if (game) SetActive(game->stump, true);
    // The step is 3 from here: the normal display this time.
    TutorialProgress::SetStep(TutorialStep::kCompleted);
    // Must follow the step change, or ShowModePanel would choose the tutorial again. Bowling
    // starts only after this, with the scoreboard showing and its total at 0.
    HudUIBeatYourBest();
    if (game) game->StartBowling();
    TutorialProgress::ReportState("SkipButtonPressed");
}
