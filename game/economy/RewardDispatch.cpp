/*
 * Routes an earned advert reward to the component that pays it. GaveRewardToUser reads the kind
 * from Constants::whichAd, Find turns it into a table row, and the row tells where the paying
 * object is: a registry screen, the open wheel or the mini game's scene. The component is then
 * picked by class name and its handler called by name. RewardedRequest::Ask writes whichAd, so it
 * has to run before the reward arrives.
 */
#include "game/economy/RewardDispatch.h"

#include <string>
#include <typeinfo>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeName.h"
#include "engine/core/World.h"
#include "game/core/Constants.h"
#include "game/core/ScreenIds.h"
#include "game/economy/SpinningWheelController.h"
#include "game/ui/MenuManager.h"
#include "game/ui/ScreenManager.h"

namespace RewardDispatch {
namespace {

// Component and handler are matched as exact text, so renaming a class or an exposed method
// without its row leaves the reward unpaid. Spellings differ: two handlers end in
// "GaveRewardtoUser" with a small t, and Free200Coins calls "GaveCashRewardToUser".
constexpr Row kRows[] = {
    {RewardKind::Free200Coins, ScreenId::kCustomization, "CustomizationScreenListner", "GaveCashRewardToUser"},
    {RewardKind::UnlockItem, ScreenId::kCustomization, "CustomizationScreenListner", "GaveRewardToUser"},
    {RewardKind::Deals, ScreenId::kCustomization, "RewardedAdCounterDeal", "GaveRewardToUser"},
    {RewardKind::FreeDeals, ScreenId::kCustomization, "RewardedAdCounterDeal", "GaveRewardToUser"},
    {RewardKind::FreeStoreCoins, ScreenId::kStore, "RewardedAdCounter", "GaveRewardToUser"},
    {RewardKind::RemoveAds, ScreenId::kRemoveAdsCounterPopup, "RewardedAdCounterForRemoveAds", "GaveRewardToUser"},
    {RewardKind::InsufficientCoins, ScreenId::kInsufficientCoins, "InsufficientCoinsListner", "GaveRewardToUser"},
    {RewardKind::FreeBatOnObjective, ScreenId::kObjective, "ItemFillingManager", "GaveRewardToUser"},
    {RewardKind::NextLevelUnlocking, ScreenId::kLevelGrid, "LevelManager", "GaveRewardToUser"},
    {RewardKind::Revive, ScreenId::kBeatYourBestResult, "BeatYourBestSuccessScreen", "GaveRewardToUser"},
    {RewardKind::DoubleCashBYB, ScreenId::kBeatYourBestResult, "BeatYourBestSuccessScreen", "GaveRewardToUser"},
    {RewardKind::DoubleReward1, ScreenId::kFiveOversSuccess, "SuccessFiveOversListner", "GaveRewardtoUser"},
    {RewardKind::DoubleReward2, ScreenId::kChallengeSuccess, "SuccessListner", "GaveRewardtoUser"},
    {RewardKind::UpgradeRank, ScreenId::kWorldRank, "WorldRankScreen", "GaveRewardToUser"},
    {RewardKind::Power, kMiniGame, "MiniGame1Manager", "GaveRewardToUser"},
    {RewardKind::Bounce, kMiniGame, "MiniGame1Manager", "GaveRewardToUser"},
    {RewardKind::Avatar, kMiniGame, "MiniGame1Manager", "GaveRewardToUser"},
    {RewardKind::DoubleCashMiniGame, kMiniGame, "MiniGame1Manager", "GaveRewardToUser"},
    {RewardKind::DoubleCashMiniGameLevelFailed, kMiniGame, "MiniGame1Manager", "GaveRewardToUser"},
    {RewardKind::FreeSpin, kOpenWheel, "SpinningWheelController", "GaveRewardToUser"},
};

// The mini-game controller lives in its own scene, on the object of that name.
constexpr const char* kMiniGameObject = "MiniGame1Manager";

}  // namespace

// Null both for a name that is no RewardKind and for a kind without a row.
const Row* Find(std::string_view kind) {
    const std::optional<RewardKind> known = RewardKindOf(kind);
    if (!known) return nullptr;
    for (const Row& row : kRows)
        if (row.kind == *known) return &row;
    return nullptr;
}

void GaveRewardToUser() {
    const std::string kind = Constants::whichAd;
    const Row* row = Find(kind);
    if (!row) {
        engine::log::Info("A reward for \"" + kind + "\", which nothing pays: ignored");
        return;
    }
    engine::GameObject* target = nullptr;
    // Numbers from 0 up go to the screen registry, -2 to the open wheel, and the rest (-1) to a
    // search by object name. The target stays null when the manager, wheel or world is absent.
    if (row->screen >= 0) {
        if (ScreenManager* screens = MenuManager::Screens()) target = screens->GetScreenStatus(row->screen);
    } else if (row->screen == kOpenWheel) {
        if (SpinningWheelController* wheel = SpinningWheelController::instance.get()) target = &wheel->gameObject();
    } else if (engine::World* world = engine::World::Current()) {
        target = world->Find(kMiniGameObject);
    }
    // Several components of one screen may have a handler of the same name (screen 1's
    // items and deals): only the row's component is paid.
    engine::Component* payer = nullptr;
    // Typeid of the dereferenced component gives its real class, not engine::Component, so the
    // name can be compared with the row's.
    if (target)
        for (const auto& component : target->components())
            if (engine::Demangle(typeid(*component).name()) == row->component && component->HasMethod(row->handler))
                payer = component.get();
    // A missing payer and a call that reports failure end alike, in a warning with no second try.
    if (!payer || !payer->CallMethod(row->handler)) {
        engine::log::Warning("The reward \"" + kind + "\" has no " + std::string(row->component) +
                             " to pay it: nothing granted");
        return;
    }
}

}  // namespace RewardDispatch
