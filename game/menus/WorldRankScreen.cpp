/*
 * Runs a timed climb as a chain of scheduled steps over two stored numbers. OnEnable draws the
 * gains and fills the board; UpgradeRank, called directly or through GaveRewardToUser, starts
 * ChangeNumber, which hands over to ChangeRank, which hands over to Waiting. The two repeating
 * phases share `count`, so each zeroes it before the next begins. Steps are written to the
 * preferences as they happen and the rows are refilled from there, so the stored values are the
 * running state.
 */
#include "game/menus/WorldRankScreen.h"

#include <algorithm>
#include <limits>

#include "engine/anim/Animator.h"
#include "engine/core/Random.h"
#include "engine/core/Trace.h"
#include "engine/core/World.h"
#include "engine/save/PlayerPrefs.h"
#include "game/analytics/AnalyticsManager.h"
#include "game/core/Constants.h"
#include "game/core/PlayerName.h"
#include "game/core/PrefKeys.h"
#include "game/core/ScreenIds.h"
#include "game/core/SoundManager.h"
#include "game/economy/RewardedRequest.h"
#include "game/ui/MenuManager.h"
#include "game/ui/ScreenManager.h"

namespace {
void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}
void Show(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (label) label->text = text;
}
int Rank() { return Constants::GetPref(PrefKeys::Rank); }
int Number() { return Constants::GetPref(PrefKeys::Number); }
}  // namespace

WorldRankScreen::WorldRankScreen() {
    // InvokeRepeating and CancelInvoke find the repeating steps by these strings, so a renamed
    // step must be changed in all three places.
    Expose("UpgradeRank", &WorldRankScreen::UpgradeRank);
    Expose("WatchAd", &WorldRankScreen::WatchAd);
    Expose("GaveRewardToUser", &WorldRankScreen::GaveRewardToUser);
    Expose("ChangeNumber", &WorldRankScreen::ChangeNumber);
    Expose("ChangeRank", &WorldRankScreen::ChangeRank);
    Expose("Waiting", &WorldRankScreen::Waiting);
}

// The sum is taken in 64 bits and only then clamped, so 2147483647 + 1 gives 2147483647 instead of
// wrapping to a negative rank.
int WorldRankScreen::SaturatingAdd(int64_t a, int64_t b) {
    constexpr int64_t kMax = std::numeric_limits<int32_t>::max();
    constexpr int64_t kMin = std::numeric_limits<int32_t>::min();
    return static_cast<int>(std::clamp(a + b, kMin, kMax));
}

void WorldRankScreen::OnEnable() {
    // A climb left half-way keeps the steps it made; a new showing draws new gains.
    CancelInvoke();
    climbing_ = false;
    count = 0;
    str = " ";
    // Only a missing key gets a starting value; a standing already stored is kept.
    if (!engine::PlayerPrefs::HasKey(PrefKeys::Rank)) Constants::SetPrefs(PrefKeys::Rank, 0);
    if (!engine::PlayerPrefs::HasKey(PrefKeys::Number)) Constants::SetPrefs(PrefKeys::Number, kFirstNumber);
    SetActive(rankPlus, false);
    SetActive(vfx, false);
    Show(playerName, PlayerName::Stored());
    upgradeNumber = engine::Random::Range(minUpgradeNumber, maxUpgradeNumber);
    upgradeRank = engine::Random::Range(minUpgradeRank, maxUpgradeRank);
    // A climb raises the rank by its gain less the two steps it never takes: the buttons
    // offer the rank each climb ends on.
    Show(upgradeRankText, std::to_string(SaturatingAdd(Rank(), upgradeRank - kStepsNotTaken)));
    // With rank 10 and a gain of 5 this offers 2 * 10 + 2 * 5 - 2 = 28, where the climb set up by
    // GaveRewardToUser ends; the free button offers 10 + 5 - 2 = 13.
    Show(upgradeRankTextDouble, std::to_string(SaturatingAdd(2 * static_cast<int64_t>(Rank()),
                                                             2 * static_cast<int64_t>(upgradeRank) - kStepsNotTaken)));
    SetActive(upgradeRankButton, true);
    SetActive(upgradeRankButtonWatchAd, true);
    FillRanks();
    FillNumbers();
    FillNames();
    // Stays hidden until Waiting shows it at the end of a climb.
    SetActive(crossBtn, false);
}

void WorldRankScreen::OnDisable() {
    CancelInvoke();
    climbing_ = false;
}

void WorldRankScreen::FillRanks() {
    for (size_t i = 0; i < rankList.size(); ++i)
        Show(rankList[i], std::to_string(SaturatingAdd(Rank(), static_cast<int64_t>(i))));
}

void WorldRankScreen::FillNumbers() {
    // Rows count down from the player's own position: 5 gives 5, 4, 3, 2, 1. The floor of 1
    // matters for a stored position below 5.
    for (size_t i = 0; i < numberList.size(); ++i)
        Show(numberList[i],
             std::to_string(std::max<int64_t>(1, static_cast<int64_t>(Number()) - static_cast<int64_t>(i))));
}

void WorldRankScreen::FillNames() {
    if (names.empty()) return;
    const int n = static_cast<int>(names.size());
    const int a = engine::Random::Range(0, n);
    // One random start and a stride of ten pick the rivals; the remainder wraps the index into the
    // pool. With 25 names and a start of 20 the picks are 5, 15, 0 and 10.
    for (size_t k = 0; k < nameList.size(); ++k)
        Show(nameList[k], names[static_cast<size_t>((a + 10 * (static_cast<int>(k) + 1)) % n)]);
}

void WorldRankScreen::Sound(const char* id) {
    if (SoundManager* sound = SoundManager::instance.get()) sound->PlaySound(id);
}

void WorldRankScreen::UpgradeRank() {
    if (climbing_) return;
    climbing_ = true;
    // Must be read before the first rank step, since Waiting subtracts it to get the badge's
    // figure.
    rankBefore_ = Rank();
    SetActive(upgradeRankButton, false);
    SetActive(upgradeRankButtonWatchAd, false);
    AnalyticsManager::Instance()->ButtonClicked(str + "RankButton");
    InvokeRepeating("ChangeNumber", kStepsStartAfter, kNumberStep);
}

void WorldRankScreen::WatchAd() {
    if (climbing_) return;
    RewardedRequest::Ask(kRewardKind);
}

void WorldRankScreen::GaveRewardToUser() {
    if (climbing_) return;
    // Set before UpgradeRank, which puts it in front of the analytics name.
    str = "Double";
    UpgradeRank();
    // UpgradeRank has only scheduled the steps, so the gain can still be changed here. Rank 10 and
    // gain 5 become 10 + 10 = 20, which is 18 steps and a final rank of 28.
    upgradeRank = SaturatingAdd(Rank(), 2 * static_cast<int64_t>(upgradeRank));
}

void WorldRankScreen::ChangeNumber() {
    // Tested before stepping, so exactly `upgradeNumber` steps run and the next call only hands
    // over.
    if (count == upgradeNumber) {
        count = 0;
        CancelInvoke("ChangeNumber");
        InvokeRepeating("ChangeRank", kStepsStartAfter, kRankStep);
        return;
    }
    // The board shows the four positions above the player's: none of them below 1.
    if (Number() > kLowestNumber) Constants::SetPrefs(PrefKeys::Number, Number() - 1);
    FillNumbers();
    FillNames();
    // Counted even when the position is already at its floor, so that this phase still comes to an
    // end.
    ++count;
    Sound("opponent_selection");
}

void WorldRankScreen::ChangeRank() {
    // A gain of 2 takes no step at all and goes straight on to the badge.
    if (count >= upgradeRank - kStepsNotTaken) {
        count = 0;
        CancelInvoke("ChangeRank");
        Invoke(&WorldRankScreen::Waiting, kBadgeAfter);
        return;
    }
    Constants::SetPrefs(PrefKeys::Rank, SaturatingAdd(Rank(), 1));
    FillRanks();
    ++count;
    Sound("opponent_selection");
}

void WorldRankScreen::Waiting() {
    SetActive(rankPlus, true);
    // The ranks the climb really gained.
    Show(rankPlusText, "+" + std::to_string(static_cast<int64_t>(Rank()) - rankBefore_));
    SetActive(vfx, true);
    if (allRankBars.size() > 2 && allRankBars[2])
        if (auto* animator = allRankBars[2]->GetComponent<engine::Animator>()) animator->SetTrigger("Play");
    SetActive(crossBtn, true);
    Sound("leaderboard_completed");
    engine::Trace::Event("rank", {{"rank", Rank()}, {"number", Number()}});
}

void WorldRankScreen::Close() {
    if (ScreenManager* screens = MenuManager::Screens()) screens->HidePanel(ScreenId::kWorldRank);
}
