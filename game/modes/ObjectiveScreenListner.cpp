#include "game/modes/ObjectiveScreenListner.h"

#include <string>

#include "engine/core/World.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "game/gameplay/Constants.h"
#include "game/gameplay/GameManager.h"
#include "game/gameplay/PrefKeys.h"
#include "game/gameplay/SoundManager.h"
#include "game/modes/CommentarySystem.h"
#include "game/modes/HudManager.h"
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
}  // namespace

ObjectiveScreenListner::ObjectiveScreenListner() {
    Expose("OkButtonPressed", &ObjectiveScreenListner::OkButtonPressed);
    Expose("StopCounter", &ObjectiveScreenListner::StopCounter);
}

void ObjectiveScreenListner::OnEnable() {
    SetObjective();
    SetBallTip(false);
    if (GameManager* game = GameManager::instance.get()) game->ChangeEnvironemnt();
    if (auto* background = gameObject().GetComponent<engine::Image>()) background->SetEnabled(true);
}

void ObjectiveScreenListner::SetObjective() {
    const std::string& mode = Constants::selectedMode;
    const std::string target = std::to_string(Constants::totalTarget);
    const std::string balls = std::to_string(Constants::totalBalls);
    SetActive(beatYourBest, mode == "BeatYourBest");
    SetActive(challengesBest, mode == "Chellenges");
    SetActive(singleWicketBest, mode == "SingleWicket");
    SetActive(fiveOversBest, mode == "FiveOversMatch");
    if (mode == "BeatYourBest") {
        // Beat-your-best is played against the stored best, never a target.
        Show(beatYourBestModeTarget, std::to_string(Constants::GetPref(PrefKeys::HighScoreBeatYourBest)));
        Show(beatYourBestModeBall, "BEAT YOUR HIGH SCORE\nIN UNLIMITED BALLS");
    } else if (mode == "Chellenges") {
        Show(ChallengesModeTarget, target);
        Show(ChallengesModeBall, balls);
    } else if (mode == "SingleWicket") {
        Show(singleWicketModeTarget, target);
        Show(singleWicketModeBall, balls);
    } else if (mode == "FiveOversMatch") {
        Show(fiveOversModeTarget, target);
        Show(fiveOversModeBall, balls);
    }
    counter = 3;
    Show(countDowntext, "3");
    SetActive(dialogueBox, true);
    if (countDowntext) countDowntext->gameObject().SetActive(false);
}

void ObjectiveScreenListner::OkButtonPressed() { StartCountdown(); }

void ObjectiveScreenListner::StartCountdown() {
    if (countDowntext) countDowntext->gameObject().SetActive(true);
    SetActive(dialogueBox, false);
    StartSequence(Countdown());
}

void ObjectiveScreenListner::StopCounter() { StopAllSequences(); }

void ObjectiveScreenListner::ShowCounter() {
    Show(countDowntext, std::to_string(counter));
    --counter;
}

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
    if (MenuManager* menu = MenuManager::instance.get()) {
        SetActive(menu->fixedJoystickForGameplay, true);
        SetActive(menu->battingSlider, true);
        if (menu->battingSlider && menu->battingSlider->transform().childCount() > 0)
            if (auto* slider = menu->battingSlider->transform().GetChild(0).gameObject().GetComponent<engine::Slider>())
                slider->SetValue(kBattingSliderStart);
    }
    co_await engine::WaitForSeconds(kLetsPlay);
    engine::Time::SetTimeScale(1);
    if (countDowntext) countDowntext->gameObject().SetActive(false);
    if (GameManager* game = GameManager::instance.get()) game->StartBowling();
    if (MenuManager* menu = MenuManager::instance.get())
        if (menu->_hudManager) menu->_hudManager->PauseButtonHandler(true);
    SetBallTip(true);
    // Last: hiding the screen ends this sequence.
    gameObject().SetActive(false);
}
