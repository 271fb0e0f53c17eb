#include "game/economy/RewardDispatch.h"

#include <string>
#include <typeinfo>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeName.h"
#include "engine/core/World.h"
#include "game/economy/SpinningWheelController.h"
#include "game/gameplay/Constants.h"
#include "game/ui/MenuManager.h"
#include "game/ui/ScreenIds.h"
#include "game/ui/ScreenManager.h"

namespace RewardDispatch {
namespace {

constexpr Row kRows[] = {
    {"Free_200Coins", ScreenId::kCustomization, "CustomizationScreenListner", "GaveCashRewardToUser"},
    {"UnlockItem", ScreenId::kCustomization, "CustomizationScreenListner", "GaveRewardToUser"},
    {"Deals", ScreenId::kCustomization, "RewardedAdCounterDeal", "GaveRewardToUser"},
    {"FreeDeals", ScreenId::kCustomization, "RewardedAdCounterDeal", "GaveRewardToUser"},
    {"FreeStoreCoins", ScreenId::kStore, "RewardedAdCounter", "GaveRewardToUser"},
    {"RemoveAds", ScreenId::kRemoveAdsCounterPopup, "RewardedAdCounterForRemoveAds", "GaveRewardToUser"},
    {"InsufficientCoins", ScreenId::kInsufficientCoins, "InsufficientCoinsListner", "GaveRewardToUser"},
    {"FreeBatOnObjective", ScreenId::kObjective, "ItemFillingManager", "GaveRewardToUser"},
    {"NextLevelUnlocking", ScreenId::kLevelGrid, "LevelManager", "GaveRewardToUser"},
    {"Revive", ScreenId::kBeatYourBestResult, "BeatYourBestSuccessScreen", "GaveRewardToUser"},
    {"DoubleCashBYB", ScreenId::kBeatYourBestResult, "BeatYourBestSuccessScreen", "GaveRewardToUser"},
    {"DoubleReward1", ScreenId::kFiveOversSuccess, "SuccessFiveOversListner", "GaveRewardtoUser"},
    {"DoubleReward2", ScreenId::kChallengeSuccess, "SuccessListner", "GaveRewardtoUser"},
    {"UpgradeRank", ScreenId::kWorldRank, "WorldRankScreen", "GaveRewardToUser"},
    {"Power", kMiniGame, "MiniGame1Manager", "GaveRewardToUser"},
    {"Bounce", kMiniGame, "MiniGame1Manager", "GaveRewardToUser"},
    {"Avatar", kMiniGame, "MiniGame1Manager", "GaveRewardToUser"},
    {"DoubleCashMiniGame", kMiniGame, "MiniGame1Manager", "GaveRewardToUser"},
    {"DoubleCashMiniGameLevelFailed", kMiniGame, "MiniGame1Manager", "GaveRewardToUser"},
    {SpinningWheelController::kRewardKind, kOpenWheel, "SpinningWheelController", "GaveRewardToUser"},
};

// The mini-game controller lives in its own scene, on the object of that name.
constexpr const char* kMiniGameObject = "MiniGame1Manager";

}  // namespace

const Row* Find(std::string_view kind) {
    for (const Row& row : kRows)
        if (row.kind == kind) return &row;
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
    if (target)
        for (const auto& component : target->components())
            if (engine::Demangle(typeid(*component).name()) == row->component && component->HasMethod(row->handler))
                payer = component.get();
    if (!payer || !payer->CallMethod(row->handler)) {
        engine::log::Warning("The reward \"" + kind + "\" has no " + std::string(row->component) +
                             " to pay it: nothing granted");
        return;
    }
}

}  // namespace RewardDispatch
