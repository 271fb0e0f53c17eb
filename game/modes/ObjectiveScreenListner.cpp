/*
 * Opens a match: it shows the panel of the current mode with its target and balls, then counts
 * down to the first ball. Enabling the object fills the screen and resets the countdown; the OK
 * button starts the sequence, which steps the shared counter, brings up the batting controls,
 * starts the bowling and finally hides this object. SetObjective has to run before each countdown,
 * because it alone puts the counter back to 3.
 */
#include "game/modes/ObjectiveScreenListner.h"

#include <string>

#include "engine/core/World.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "game/ads/AdController.h"
#include "game/core/CommentarySystem.h"
#include "game/core/Constants.h"
#include "game/core/PrefKeys.h"
#include "game/core/SoundManager.h"
#include "game/gameplay/GameManager.h"
#include "game/modes/HudManager.h"
#include "game/modes/LevelManager.h"
#include "game/modes/MatchModes.h"
#include "game/ui/MenuManager.h"

namespace {
void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

void Show(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (label) label->text = text;
}

void SetBallTip(bool shown) {
    GameManager* game = GameManager::instance.get();
    if (!game || !game->ballTipPointer) return;
    if (auto* sprite = game->ballTipPointer->GetComponent<engine::MeshRenderer>()) sprite->visible = shown;
}

// Each mode's panel with its target and balls labels.
struct ModePanel {
    MatchMode mode;
    // Pointers to members rather than to labels, so one constant table serves whichever instance
    // reads it through this->*.
    engine::Ref<engine::GameObject> ObjectiveScreenListner::*panel;
    engine::Ref<engine::Text> ObjectiveScreenListner::*target;
    engine::Ref<engine::Text> ObjectiveScreenListner::*balls;
};
// A mode without a row here gets no panel at all, so a new mode with an objective needs its row as
// well as its fields.
constexpr ModePanel kPanels[] = {
    {MatchMode::BeatYourBest, &ObjectiveScreenListner::beatYourBest, &ObjectiveScreenListner::beatYourBestModeTarget,
     &ObjectiveScreenListner::beatYourBestModeBall},
    {MatchMode::Chellenges, &ObjectiveScreenListner::challengesBest, &ObjectiveScreenListner::ChallengesModeTarget,
     &ObjectiveScreenListner::ChallengesModeBall},
    {MatchMode::SingleWicket, &ObjectiveScreenListner::singleWicketBest,
     &ObjectiveScreenListner::singleWicketModeTarget, &ObjectiveScreenListner::singleWicketModeBall},
    {MatchMode::FiveOversMatch, &ObjectiveScreenListner::fiveOversBest, &ObjectiveScreenListner::fiveOversModeTarget,
     &ObjectiveScreenListner::fiveOversModeBall},
};
}  // namespace

ObjectiveScreenListner::ObjectiveScreenListner() {
    Expose("OkButtonPressed", &ObjectiveScreenListner::OkButtonPressed);
    Expose("StopCounter", &ObjectiveScreenListner::StopCounter);
}

void ObjectiveScreenListner::OnEnable() {
    SetObjective();
    // The ball tip stays hidden behind this screen; the end of Countdown makes it visible again.
    SetBallTip(false);
    if (GameManager* game = GameManager::instance.get()) game->ChangeEnvironemnt();
    if (auto* background = gameObject().GetComponent<engine::Image>()) background->SetEnabled(true);
}

// Walks every row, not just the matching one, so a panel left on by an earlier match of another
// mode goes off. Without a current mode all the panels are hidden, and the dialogue still shows.
void ObjectiveScreenListner::SetObjective() {
    const ModeRules* current = CurrentMode();
    for (const ModePanel& p : kPanels) {
        const bool shown = current && current->mode == p.mode;
        SetActive(this->*p.panel, shown);
        if (!shown) continue;
        if (p.mode == MatchMode::BeatYourBest) {
            // Beat-your-best is played against the stored best, never a target.
            Show(this->*p.target, std::to_string(Constants::GetPref(PrefKeys::HighScoreBeatYourBest)));
            Show(this->*p.balls, "BEAT YOUR HIGH SCORE\nIN UNLIMITED BALLS");
        } else {
            Show(this->*p.target, std::to_string(Constants::totalTarget));
            Show(this->*p.balls, std::to_string(Constants::totalBalls));
        }
        if (p.mode == MatchMode::Chellenges) ShowLevel(Constants::currentLevelNumber);
    }
    // Reset here and not in StartCountdown. A full countdown leaves the counter at -1: three calls
    // of ShowCounter take it from 3 to 0, and the LET'S PLAY step takes one more.
    counter = 3;
    Show(countDowntext, "3");
    SetActive(dialogueBox, true);
    // The label keeps its text but stays out of sight until OK is pressed.
    if (countDowntext) countDowntext->gameObject().SetActive(false);
}

void ObjectiveScreenListner::ShowLevel(int level) {
    // A challenge entered straight into the match has no level of the ladder.
    Show(challengesModeLevel, level < 1 ? "" : "LEVEL " + std::to_string(level));
    // The boss test comes first, so a level that passed both tests would read BOSS LEVEL.
    Show(challengesModeLevelKind, LevelManager::IsBossLevel(level)    ? "BOSS LEVEL"
                                  : LevelManager::IsBonusLevel(level) ? "BONUS LEVEL"
                                                                      : "");
}

void ObjectiveScreenListner::OkButtonPressed() { StartCountdown(); }

// Hiding the dialogue takes the OK button away with it, so a second press cannot start another
// countdown on the same counter.
void ObjectiveScreenListner::StartCountdown() {
    if (countDowntext) countDowntext->gameObject().SetActive(true);
    SetActive(dialogueBox, false);
    StartSequence(Countdown());
}

// Ends the countdown at whichever wait it has reached. Label and counter stay as they were until
// SetObjective runs again.
void ObjectiveScreenListner::StopCounter() { StopAllSequences(); }

// Writes the number first and lowers it afterwards, so the counter holds what the next call will
// show.
void ObjectiveScreenListner::ShowCounter() {
    Show(countDowntext, std::to_string(counter));
    --counter;
}

// With the waits above, 3 shows at 0.1 s, 2 at 1.1 s, 1 at 2.1 s and LET'S PLAY at 3.1 s; the
// bowling starts at 4.3 s.
engine::Sequence ObjectiveScreenListner::Countdown() {
    SoundManager* sound = SoundManager::instance.get();
    co_await engine::WaitForSeconds(kLeadIn);
    ShowCounter();
    co_await engine::WaitForSeconds(kStep);
    if (sound) sound->PlaySound("button_clicked");
    ShowCounter();
    co_await engine::WaitForSeconds(kStep);
    if (sound) sound->PlaySound("button_clicked");
    ShowCounter();
    co_await engine::WaitForSeconds(kStep);
    if (CommentarySystem* commentary = CommentarySystem::instance.get()) commentary->PlayCommentrySound("start_match");
    Show(countDowntext, "LET'S PLAY");
    --counter;
    // The controls come up with LET'S PLAY, 1.2 s ahead of the bowling, so the batsman can be
    // placed before the first ball.
    MenuManager::SetBattingControls(true);
    if (MenuManager* menu = MenuManager::instance.get()) {
        // The slider component sits on the first child of battingSlider, so the child count is
        // checked before that child is fetched.
        if (menu->battingSlider && menu->battingSlider->transform().childCount() > 0)
            if (auto* slider = menu->battingSlider->transform().GetChild(0).gameObject().GetComponent<engine::Slider>())
                slider->SetValue(kBattingSliderStart);
    }
    co_await engine::WaitForSeconds(kLetsPlay);
    // The match must run at normal speed before the bowling starts, whatever time scale was set
    // earlier.
    engine::Time::SetTimeScale(1);
    if (countDowntext) countDowntext->gameObject().SetActive(false);
    if (GameManager* game = GameManager::instance.get()) game->StartBowling();
    if (MenuManager* menu = MenuManager::instance.get())
        if (menu->_hudManager) menu->_hudManager->PauseButtonHandler(true);
    SetBallTip(true);
    // The medium rectangle never stays over the batting.
    if (AdController* ads = AdController::instance.get()) ads->hideNativeBannerAd();
    // Last: hiding the screen ends this sequence.
    gameObject().SetActive(false);
}
