/*
 * Puts the process-wide state back in one straight pass: first the shared field lists, then
 * statics owned by single classes, then the published instance handles, and last the registered
 * hooks. The statics are named one by one, so a new one carries its value from one test case into
 * the next unless it gets a line here, joins a class's own reset function or is covered by a hook.
 */
#include "game/GameState.h"

#include "engine/ui/TextScale.h"
#include "game/activity/ActivityManager.h"
#include "game/activity/GamePlayManager.h"
#include "game/ads/AdController.h"
#include "game/ads/NativeAndroidRateDialogListener.h"
#include "game/analytics/AnalyticsManager.h"
#include "game/analytics/VelqAnalysisManager.h"
#include "game/config/FirebaseDataFetcher.h"
#include "game/config/InputBindings.h"
#include "game/core/AdConstants.h"
#include "game/core/AnalyticsSend.h"
#include "game/core/CommentarySystem.h"
#include "game/core/Constants.h"
#include "game/core/SoundManager.h"
#include "game/economy/ItemMaterials.h"
#include "game/economy/MenuHandler.h"
#include "game/economy/SpinningWheelController.h"
#include "game/economy/WheelTime.h"
#include "game/gameplay/FieldngManager.h"
#include "game/gameplay/GameManager.h"
#include "game/gameplay/ReplaySettings.h"
#include "game/gameplay/VariedBowling.h"
#include "game/modes/MatchHandOff.h"
#include "game/minigame/MiniGame1Manager.h"
#include "game/records/CareerStats.h"
#include "game/records/InningsLog.h"
#include "game/startup/PrivacyDialogeManager.h"
#include "game/startup/StartupChain.h"
#include "game/ui/MenuManager.h"

namespace GameState {
void ResetAll() {
    // The shared fields, from their lists.
    Constants::ResetFields();
    AdConstants::Reset();

    // The text scale belongs to the engine, not to the game's field lists, so it needs its own
    // line.
    engine::text_scale::Set(1);
    InputBindings::capturing = false;

    // Statics kept by single classes, at the values they are declared with.
    GameManager::six = GameManager::four = GameManager::missed = GameManager::fielding = 1;
    ActivityManager::activityCount = ActivityManager::drillsEnded = ActivityManager::scenesStarted = 0;
    SpinningWheelController::freeAvailable = false;
    // Literals such as this one repeat the initial value from the class's declaration; change both
    // together, or a reset run starts differently from a new process.
    PrivacyDialogeManager::PrivacyAgreementState = PrivacyDialogeManager::PrivacyState::none;
    NativeAndroidRateDialogListener::productName = "Cricket";
    WheelTime::source = nullptr;
    WheelTime::shiftSeconds = 0;
    StartupChain::Reset();
    VariedBowling::faced.reset();
    VariedBowling::forcedOn = false;
    MatchHandOff::active = false;
    ReplaySettings::forced.reset();
    ItemMaterials::Reset();
    InningsLog::Forget();
    CareerStats::ForgetInnings();
    analytics::ForgetLoggedFailures();

    // The advert controller's hooks and handle, and the app-open manager.
    AdController::ResetStatics();
    AnalyticsManager::ResetStatics();

    // The published instances: none outlives its world.
    ActivityManager::instance.reset();
    // Once these handles are empty, code that tests them first, as the handlers in GameWiring do
    // with MenuManager::instance, does nothing until a new instance is published.
    GamePlayManager::instance.reset();
    MenuManager::instance.reset();
    FirebaseDataFetcher::Instance.reset();
    MenuHandler::instance.reset();
    SpinningWheelController::instance.reset();
    CommentarySystem::instance.reset();
    FieldngManager::instance.reset();
    GameManager::instance.reset();
    SoundManager::instance.reset();
    VelqAnalysisManager::Instance.reset();
    MiniGame1Manager::instance.reset();
    NativeAndroidRateDialogListener::open.reset();

    // Runs last, so hooks find the fields above already reset and the handles empty, and a value
    // set by a hook is not overwritten here.
    RunResetHooks();
}

}  // namespace GameState
