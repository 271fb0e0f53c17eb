#include "game/GameWiring.h"

#include "game/core/TutorialSteps.h"
#include "game/economy/Coins.h"
#include "game/economy/CustomizationScreenListner.h"
#include "game/economy/RewardDispatch.h"
#include "game/gameplay/TutorialProgress.h"
#include "game/modes/HudManager.h"
#include "game/modes/MatchAnswers.h"
#include "game/modes/UIManager.h"
#include "game/ui/MenuManager.h"

namespace GameWiring {
namespace {

void ConnectOnce() {
    ConnectMatchAnswers();

    Coins::labelsStale.Connect([] {
        if (UIManager* ui = MenuManager::GameplayUI()) ui->ResetAllCashTexts();
    });
    CustomizationScreenListner::playerChosen.Connect([](int player) {
        if (HudManager* hud = MenuManager::Hud()) hud->SetAlPlayerAvatarsFromGameplay(player);
    });
    CustomizationScreenListner::closedInMatch.Connect([] {
        if (HudManager* hud = MenuManager::Hud()) hud->PauseButtonHandler(true);
    });

    MenuManager::rewardWatched.Connect(RewardDispatch::GaveRewardToUser);
    MenuManager::tutorialStepChosen.Connect(TutorialProgress::SetStep);
}

}  // namespace

void Connect() {
    static const bool connected = (ConnectOnce(), true);
    (void)connected;
}

}  // namespace GameWiring
