/*
 * Joins the signals that game classes raise to the code that answers them, so that sender and
 * receiver need not know each other. Connect is the way in and makes the connections a single time
 * per process. Handlers that need a live object look it up when the signal fires, not when they
 * are connected, and skip their work if it is absent; they therefore keep working as managers and
 * screens come and go.
 */
#include "game/GameWiring.h"

#include "engine/core/GameObject.h"
#include "game/ads/AdController.h"
#include "game/ads/PluginCallBacksManager.h"
#include "game/analytics/VelqAnalysisManager.h"
#include "game/config/FirebaseDataFetcher.h"
#include "game/core/AdConstants.h"
#include "game/core/CommentarySystem.h"
#include "game/core/ScreenIds.h"
#include "game/core/SoundManager.h"
#include "game/core/TutorialSteps.h"
#include "game/economy/Coins.h"
#include "game/economy/CustomizationScreenListner.h"
#include "game/economy/RewardDispatch.h"
#include "game/gameplay/CrowdReactions.h"
#include "game/gameplay/FigureReactions.h"
#include "game/gameplay/InstantReplay.h"
#include "game/gameplay/MatchEvents.h"
#include "game/gameplay/TutorialProgress.h"
#include "game/modes/HudManager.h"
#include "game/modes/MatchAnswers.h"
#include "game/modes/MatchHandOff.h"
#include "game/modes/UIManager.h"
#include "game/tournament/TournamentMatch.h"
#include "game/ui/Captions.h"
#include "game/ui/MenuManager.h"
#include "game/ui/ScreenManager.h"

namespace GameWiring {
namespace {

// The lambdas capture nothing and read CrowdReaction::current at each signal, so no pointer to an
// earlier crowd is kept.
void ConnectCrowd() {
    MatchEvents::banner.Connect([](const std::string& text) {
        // The match is exact and case-sensitive: "PERFECT" lifts the crowd, while "Perfect" or any
        // other banner text is ignored.
        if (CrowdReaction* crowd = CrowdReaction::current.get(); crowd && (text == "GOOD" || text == "PERFECT"))
            crowd->moods.GoodShot();
    });
    MatchEvents::boundaryScored.Connect([](int runs) {
        if (CrowdReaction* crowd = CrowdReaction::current.get()) crowd->moods.Boundary(runs);
    });
    MatchEvents::wicketFell.Connect([] {
        if (CrowdReaction* crowd = CrowdReaction::current.get()) crowd->moods.Wicket();
    });
    MatchEvents::celebrationEnded.Connect([] {
        if (CrowdReaction* crowd = CrowdReaction::current.get()) crowd->moods.CelebrationOver();
    });
}

// Several handlers share boundaryScored and wicketFell, so the order of the lines matters: the
// match answers are connected before the replay, the replay before the figures, and the crowd
// last.
void ConnectOnce() {
    ConnectMatchAnswers();
    MatchHandOff::ended.Connect(TournamentMatch::InningsEnded);
    // After the scoring has answered: a four, six or wicket is shown again.
    MatchEvents::boundaryScored.Connect(
        [](int runs) { InstantReplay::BallEnded(runs == 6 ? ReplayFor::Six : ReplayFor::Four); });
    // A wicket carries no run count, so the kind of replay is fixed here; for boundaries above, 6
    // gives Six and any other number gives Four.
    MatchEvents::wicketFell.Connect([] { InstantReplay::BallEnded(ReplayFor::Wicket); });
    // The players react in the picture.
    MatchEvents::boundaryScored.Connect(FigureReactions::Boundary);
    MatchEvents::wicketFell.Connect(FigureReactions::Wicket);

    CommentarySystem::lineSpoken.Connect(Captions::Line);
    SoundManager::effectPlayed.Connect(Captions::Cue);
    ConnectCrowd();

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

    // The advert bridge's rewards are paid by the menu root; the settings screen shows the
    // remote switches as they now are.
    PluginCallBacksManager::payReward.Connect([](bool& paid) {
        // With no menu root the function returns before touching the flag, so paid keeps the value
        // the sender gave it. It becomes true only after the reward call has returned, which lets
        // the sender tell whether anyone answered.
        if (!MenuManager::instance) return;
        MenuManager::instance->GaveRewardToUser();
        paid = true;
    });
    FirebaseDataFetcher::gameSwitchesApplied.Connect([] {
        // The menu root, its screens and the settings screen are checked in turn, as the switches
        // may be applied while any of them is absent.
        if (MenuManager::instance)
            if (ScreenManager* screens = MenuManager::Screens())
                if (engine::GameObject* settings = screens->GetScreenStatus(ScreenId::kSettings))
                    settings->SendMessage("Setting");
    });

    // The advert controller hides the banner once adverts are off or the game is rated, and
    // passes the fetched remote values on to its outside hook.
    AdConstants::bannerUnwanted.Connect([] {
        if (AdController::instance) AdController::instance->HideBannerAd();
    });
    VelqAnalysisManager::remoteValuesFetched.Connect([](const services::RemoteValues& values) {
        if (AdController::instance) AdController::instance->OnFirebaseCompleteFetching(values);
    });
}

}  // namespace

void Connect() {
    // The comma expression runs ConnectOnce and then yields true to initialise the static, which
    // C++ does only on the first pass, even with several threads. Without this guard a second call
    // would connect each handler again, and one payReward signal would pay twice.
    static const bool connected = (ConnectOnce(), true);
    (void)connected;
}

}  // namespace GameWiring
