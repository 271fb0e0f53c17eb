#pragma once
// The kinds of reward a rewarded advert can be asked for. Constants::whichAd keeps the
// kind's name, which is what the bindings pass and the trace and the logs show; code
// compares kinds, and this table is the one place the names are written.
#include <optional>
#include <string_view>

enum class RewardKind {
    Free200Coins,
    UnlockItem,
    Deals,
    FreeDeals,
    FreeStoreCoins,
    RemoveAds,
    InsufficientCoins,
    FreeBatOnObjective,
    NextLevelUnlocking,
    Revive,
    DoubleCashBYB,
    DoubleReward1,
    DoubleReward2,
    UpgradeRank,
    Power,
    Bounce,
    Avatar,
    DoubleCashMiniGame,
    DoubleCashMiniGameLevelFailed,
    FreeSpin,
};

namespace reward_kind_detail {
struct Name {
    RewardKind kind;
    const char* name;
};
inline constexpr Name kNames[] = {
    {RewardKind::Free200Coins, "Free_200Coins"},
    {RewardKind::UnlockItem, "UnlockItem"},
    {RewardKind::Deals, "Deals"},
    {RewardKind::FreeDeals, "FreeDeals"},
    {RewardKind::FreeStoreCoins, "FreeStoreCoins"},
    {RewardKind::RemoveAds, "RemoveAds"},
    {RewardKind::InsufficientCoins, "InsufficientCoins"},
    {RewardKind::FreeBatOnObjective, "FreeBatOnObjective"},
    {RewardKind::NextLevelUnlocking, "NextLevelUnlocking"},
    {RewardKind::Revive, "Revive"},
    {RewardKind::DoubleCashBYB, "DoubleCashBYB"},
    {RewardKind::DoubleReward1, "DoubleReward1"},
    {RewardKind::DoubleReward2, "DoubleReward2"},
    {RewardKind::UpgradeRank, "UpgradeRank"},
    {RewardKind::Power, "Power"},
    {RewardKind::Bounce, "Bounce"},
    {RewardKind::Avatar, "Avatar"},
    {RewardKind::DoubleCashMiniGame, "DoubleCashMiniGame"},
    {RewardKind::DoubleCashMiniGameLevelFailed, "DoubleCashMiniGameLevelFailed"},
    {RewardKind::FreeSpin, "FreeSpin"},
};
}  // namespace reward_kind_detail

// The kind's stored name, as Constants::whichAd holds it.
constexpr const char* RewardKindName(RewardKind kind) {
    for (const auto& entry : reward_kind_detail::kNames)
        if (entry.kind == kind) return entry.name;
    return "";
}

// The kind a stored name names; none for a name no kind has ("null" among them).
constexpr std::optional<RewardKind> RewardKindOf(std::string_view name) {
    for (const auto& entry : reward_kind_detail::kNames)
        if (name == entry.name) return entry.kind;
    return std::nullopt;
}

// The kind of the rewarded advert in flight (Constants::whichAd).
std::optional<RewardKind> RewardInFlight();
