#pragma once
// The world-rank screen (19), opened on top of every finished match's result screen: the
// player climbs a simulated leaderboard, the position counting down and the rank up, a
// sound a step, ending in a plus badge and an effect. The climb is free, or bigger for a
// rewarded advert; once a showing. The standing is stored "Number" and "Rank"; the board
// never shows a position below 1, and the rank stops at the largest 32-bit value.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/core/RewardKind.h"

class WorldRankScreen : public engine::Component {
public:
    static constexpr const char* kRewardKind = RewardKindName(RewardKind::UpgradeRank);
    static constexpr int kFirstNumber = 10099;  // the position of a player who never climbed
    static constexpr int kBoardRows = 5;
    // The board shows "Number" and the four positions above it: it stops climbing here.
    static constexpr int kLowestNumber = kBoardRows;
    static constexpr float kStepsStartAfter = 1.0f;  // seconds
    static constexpr float kNumberStep = 0.05f;
    static constexpr float kRankStep = 0.01f;
    static constexpr float kBadgeAfter = 0.5f;
    // The rank steps stop this many short of `upgradeRank`.
    static constexpr int kStepsNotTaken = 2;

    std::vector<std::string> names;  // pool of rival names
    int upgradeRank = 0;
    int upgradeNumber = 0;
    int minUpgradeRank = 2, maxUpgradeRank = 3;  // upper bounds excluded; the minimum is at least 2
    int minUpgradeNumber = 1, maxUpgradeNumber = 2;
    engine::Ref<engine::Text> upgradeRankText, upgradeRankTextDouble;
    engine::Ref<engine::Text> playerName;
    engine::Ref<engine::GameObject> upgradeRankButton, upgradeRankButtonWatchAd;
    std::vector<engine::Ref<engine::GameObject>> allRankBars;  // bar 2 carries the closing animation
    engine::Ref<engine::GameObject> baseOfRankBar;
    engine::Ref<engine::GameObject> rankPlus;  // the badge with the gain
    engine::Ref<engine::Text> rankPlusText;
    engine::Ref<engine::GameObject> vfx;
    engine::Ref<engine::GameObject> crossBtn;
    std::vector<engine::Ref<engine::Text>> nameList;    // 4 rivals
    std::vector<engine::Ref<engine::Text>> rankList;    // 5 rows
    std::vector<engine::Ref<engine::Text>> numberList;  // 5 rows
    std::string str = " ";                              // analytics prefix: " " or "Double"
    int count = 0;

    // a + b, stopping at the largest 32-bit value.
    static int SaturatingAdd(int64_t a, int64_t b);

    WorldRankScreen();
    void OnEnable() override;
    // Leaving the screen mid-climb keeps the steps made and takes no more.
    void OnDisable() override;

    // The free climb.
    void UpgradeRank();
    // The advert climb's button.
    void WatchAd();
    // The advert has paid: the climb with the doubled gain.
    void GaveRewardToUser();
    // The close button.
    void Close();

    // --- scheduled by name ---
    void ChangeNumber();
    void ChangeRank();
    void Waiting();

    bool climbing() const { return climbing_; }

private:
    void FillRanks();
    void FillNumbers();
    void FillNames();
    void Sound(const char* id);
    bool climbing_ = false;
    int rankBefore_ = 0;  // stored "Rank" when the climb began
};
