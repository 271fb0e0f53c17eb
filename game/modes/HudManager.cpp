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

void Show(const engine::Ref<engine::Image>& image, const engine::Sprite* sprite) {
    if (image && sprite) image->sprite = *sprite;
}

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

void WriteCell(const std::vector<engine::Ref<engine::Text>>& cells, int runs) {
    // The scoring writes the ball being scored; a ball past the sixth (a tutorial's
    // endless innings, a reset after the last ball) has no cell to write into.
    const int cell = Constants::ballNumber - 1;
    if (cell < 0 || cell >= static_cast<int>(cells.size())) return;
    Show(cells[static_cast<size_t>(cell)], runs);
}

void ClearCells(const std::vector<engine::Ref<engine::Text>>& cells) {
    for (const auto& cell : cells) Show(cell, std::string());
}

}  // namespace

// The panels of which one shows during a match, in the order they are switched.
constexpr engine::Ref<engine::GameObject> HudManager::*kModePanels[] = {
    &HudManager::hudForChellenges, &HudManager::hudForBeatYourBest, &HudManager::hudForFiveOversMatch,
    &HudManager::hudForSingleWicketMatch, &HudManager::hudForActivityScene};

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

bool HudManager::ShowModePanel(Panel panel, Label total) {
    drewFiveOversOpponent_ = false;
    if (Constants::GetPref(PrefKeys::TutorialManager) == TutorialStep::kFirstRun) {
        ShowTutorialPanel();
        return false;
    }
    PauseButtonHandler(true);
    for (Panel p : kModePanels) SetActive(this->*p, p == panel);
    SetActive(hudForTutorial, false);
    if (total) Show(this->*total, 0);
    PauseButtonHandler(true);
    return true;
}

void HudManager::ShowTutorialPanel() {
    for (Panel p : kModePanels) SetActive(this->*p, false);
    SetActive(hudForTutorial, true);
    // A tutorial played again from the menu starts with its marks empty.
    for (const auto& mark : ballFillingTutorial)
        if (mark) mark->gameObject().SetActive(false);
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

void HudManager::HudUIChellenges() {
    if (ShowModePanel(&HudManager::hudForChellenges, &HudManager::totalRun))
        SetPlayerAvatarChellenges(Constants::GetPref(PrefKeys::SelectedPlayer));
}

void HudManager::HudUIBeatYourBest() {
    if (!ShowModePanel(&HudManager::hudForBeatYourBest, &HudManager::beatYourBestTotalRuns))
        TutorialProgress::ReportState("TutorialStarted");
}

void HudManager::HudUIFiveOvers() {
    if (ShowModePanel(&HudManager::hudForFiveOversMatch, &HudManager::fiveOversTotalRuns))
        drewFiveOversOpponent_ = SetPlayerAvatarFiveOvers(Constants::GetPref(PrefKeys::SelectedPlayer));
}

void HudManager::HudUISingleWicket() {
    ShowModePanel(&HudManager::hudForSingleWicketMatch, &HudManager::singleWicketTotalRuns);
}

void HudManager::HudUIForActivity() { ShowModePanel(&HudManager::hudForActivityScene, nullptr); }

// --- per-ball writers ---

void HudManager::SetBallScore(int runs) { WriteCell(ballScore, runs); }
void HudManager::SetTotalRuns(int runs) { Show(totalRun, runs); }
void HudManager::SetBallScoreForSingleWicket(int runs) { WriteCell(ballScoreForSingleWicket, runs); }
void HudManager::SetTotalRunsSingleWicket(int runs) { Show(singleWicketTotalRuns, runs); }
void HudManager::SetTotalRunsFiveOversMatch(int runs) { Show(fiveOversTotalRuns, runs); }

void HudManager::SetBallScoreFiveOversMatch(int count) {
    const int ballOfOver = count % 6;
    if (ballOfOver == 0) ++Constants::oversCount;
    Show(ballsCountFiveOvers, "OVERS: " + std::to_string(Constants::oversCount) + "." + std::to_string(ballOfOver));
}

void HudManager::SetTotalRunsBeatYourBest(int score) {
    if (Constants::GetPref(PrefKeys::HighScoreBeatYourBest) < score)
        Constants::SetPrefs(PrefKeys::HighScoreBeatYourBest, score);
    Show(beatYourBestTotalRuns, score);
    Show(highTotalRuns, Constants::GetPref(PrefKeys::HighScoreBeatYourBest));
}

// --- targets and opponents ---

void HudManager::SetTarget(int runs) { Show(target, runs); }
void HudManager::SetTargetRunsFiveOversMatch(int runs) { Show(fiveOversTarget, runs); }
void HudManager::SetTargetRunsSingleWicket(int runs) { Show(singleWicketTarget, runs); }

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
    if (n == 0) {
        engine::log::Error("HudManager has no player avatars to draw an opponent from");
        return;
    }
    Show(playerAvatarImage, Avatar(index));
    Show(playerName, PlayerName::Stored());
    // The drawn opponent may wear the player's own avatar.
    const int opponent = engine::Random::Range(0, n);
    Show(opponentAvatarImage, Avatar(opponent));
    if (const std::string* name = NameAt(opponent)) Show(opponentName, *name);
    Constants::SetPrefs(PrefKeys::SelectedOpponent, (index + 1) % n);
}

bool HudManager::SetPlayerAvatarFiveOvers(int index) {
    const int n = PoolSize();
    if (n == 0) {
        engine::log::Error("HudManager has no player avatars to draw an opponent from");
        return false;
    }
    Show(playerAvatarImageFiveOvers, Avatar(index));
    Show(playerNameFiveOvers, PlayerName::Stored());
    // Avatar and name are chosen independently here: the avatar is drawn, the name follows the player.
    Show(opponentAvatarImageFiveOvers, Avatar(engine::Random::Range(0, n)));
    const int opponent = (index + 1) % n;
    if (const std::string* name = NameAt(opponent)) Show(opponentNameFiveOvers, *name);
    Constants::SetPrefs(PrefKeys::SelectedOpponent, opponent);
    return true;
}

void HudManager::SetPlayerAvatarSingleWicket(int index, int opponentIndex) {
    Show(opponentAvatarImageSingleWicket, Avatar(opponentIndex));
    if (const std::string* name = NameAt(opponentIndex)) Show(opponentNameSingleWicket, *name);
    Show(playerAvatarImageSingleWicket, Avatar(index));
    Show(playerNameSingleWicket, PlayerName::Stored());
}

void HudManager::SetAlPlayerAvatarsFromGameplay(int index) {
    const engine::Sprite* avatar = Avatar(index);
    Show(playerAvatarImage, avatar);
    Show(playerAvatarImageSingleWicket, avatar);
    Show(playerAvatarImageFiveOvers, avatar);
}

// --- resets ---

void HudManager::ResetBalls() { ClearCells(ballScore); }
void HudManager::ResetBallsForSingleWicket() { ClearCells(ballScoreForSingleWicket); }
void HudManager::SetBallsFiveOversMatch() { Show(ballsCountFiveOvers, "OVERS: 0.0"); }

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
    if (countdownSequence_) StopSequence(countdownSequence_);
    countDown = 3;
    Show(countDownText, countDown);
    SetActive(countdownPanel, true);
    SetBowlerAnimating(false);
    countdownSequence_ = StartSequence(CountdownSequence());
}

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
    HudUIBeatYourBest();
    if (game) game->StartBowling();
    TutorialProgress::ReportState("SkipButtonPressed");
}
