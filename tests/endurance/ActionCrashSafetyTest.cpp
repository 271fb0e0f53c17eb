// A game killed right after any commit of its save, in the middle of the coin economy,
// must leave coins, items, counters and progress as whole player actions left them, and a
// player who then carries on must never be paid twice. Each scenario is a list of actions
// on the real menu root and its screens over the real SQLite save: the economy's script
// (a store pack, a kit bought, a bat unlocked by adverts, a purchase beyond the balance,
// the prize wheel with its watch-video spin), a deal, and a ladder win. A child plays it
// and leaves with _exit right after the save's K-th commit, for K = 1, 2, ... until one
// plays to the end; the parent reopens the file, finds which whole actions it holds, and
// a second child carries on from there.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/save/PlayerPrefs.h"
#include "engine/save/SqlitePrefStore.h"
#include "game/core/PrefKeys.h"
#include "game/economy/MenuHandler.h"
#include "game/economy/RewardedAdCounter.h"
#include "game/economy/RewardedAdCounterDeal.h"
#include "game/economy/SpinningWheelController.h"
#include "game/economy/WheelTime.h"
#include "game/modes/SuccessListner.h"
#include "scenes/menu/ItemSettings.h"
#include "tests/engine/save/TempDir.h"
#include "tests/support/ItemsWorld.h"

namespace {

using testing_support::ItemsWorld;
namespace items = scenes::menu::items;

constexpr int kKilled = 9;
constexpr std::int64_t kMorning = 1772359200;  // 2026-03-01 10:00 UTC

struct Action {
    const char* name;
    std::function<void(ItemsWorld&)> play;
};

struct Scenario {
    const char* name;
    std::vector<Action> actions;
};

// --- the actions, each complete in itself so a later run can start at any of them ---

void Earn(ItemsWorld& w, const std::string& kind) {
    w.Earn(kind);
    w.Frames(2);
}

void StoreAdvert(ItemsWorld& w) {
    w.On<RewardedAdCounter>(ScreenId::kStore)._index = 0;
    Earn(w, "FreeStoreCoins");
}

void Buy(ItemsWorld& w, int kind, int index) {
    CustomizationScreenListner& items = w.Items();
    items.currentSelection = kind;
    if (kind == 1) items.BuyKitsButtonPressed(index);
    if (kind == 2) items.BuyBatsButtonPressed(index);
    w.Frames(2);
    w.screens->HidePanel(ScreenId::kInsufficientCoins);
}

void ItemAdvert(ItemsWorld& w, int kind, int index) {
    CustomizationScreenListner& items = w.Items();
    items.currentSelection = kind;
    items._index = index;
    Earn(w, "UnlockItem");
}

SpinningWheelController& Wheel(ItemsWorld& w) {
    if (!SpinningWheelController::instance) {
        MenuHandler::instance->OpenSpinWheel_Listner();
        w.Frames(20);  // past the first opening's free spin (0.2 s)
    }
    return *SpinningWheelController::instance;
}

void Spin(ItemsWorld& w) {
    SpinningWheelController& wheel = Wheel(w);
    w.Frames(2);
    wheel.Spin();
    w.Seconds(10);
    wheel.CloseDialogueBox();
}

void WatchVideoSpin(ItemsWorld& w) {
    SpinningWheelController& wheel = Wheel(w);
    wheel.WatchVideoAdsClicked();
    w.Seconds(5.2);
    w.house->Close();
    w.Frames(2);
}

void DealAdvert(ItemsWorld& w) {
    auto& deals = w.On<RewardedAdCounterDeal>(ScreenId::kCustomization);
    deals._index = 0;
    Earn(w, deals.whichAd);
}

void WinNextLevel(ItemsWorld& w) {
    Constants::currentLevelNumber = Constants::GetPref(PrefKeys::LevelManager) + 1;
    w.screens->ShowPanel(ScreenId::kChallengeSuccess);
    w.Frames(2);
    w.On<SuccessListner>(ScreenId::kChallengeSuccess).CancelInvoke();
    w.screens->HidePanel(ScreenId::kChallengeSuccess);
    w.screens->HidePanel(ScreenId::kWorldRank);
    w.Frames(2);
}

std::vector<Scenario> Scenarios() {
    std::vector<Action> deal;
    for (int i = 0; i < items::Deals()[0].adverts; ++i) deal.push_back({"deal advert", DealAdvert});
    return {
        {"items",
         {
             {"store pack advert", StoreAdvert},
             {"store pack advert", StoreAdvert},
             {"buy kit 2", [](ItemsWorld& w) { Buy(w, 1, 2); }},
             {"bat 1 advert", [](ItemsWorld& w) { ItemAdvert(w, 2, 1); }},
             {"bat 1 advert", [](ItemsWorld& w) { ItemAdvert(w, 2, 1); }},
             {"buy bat 5 beyond the balance", [](ItemsWorld& w) { Buy(w, 2, 5); }},
             {"open the wheel", [](ItemsWorld& w) { Wheel(w); }},
             {"spin", Spin},
             {"spin after the wait", Spin},
             {"watch-video spin", WatchVideoSpin},
             {"spin", Spin},
         }},
        {"deal", deal},
        {"ladder", {{"win level 1", WinNextLevel}, {"win level 2", WinNextLevel}}},
    };
}

// --- what is compared: coins, items, counters, the deals, the wheel and the ladder ---

bool NumberedKey(const std::string& key, std::string_view prefix) {
    if (!key.starts_with(prefix) || key.size() == prefix.size()) return false;
    for (size_t i = prefix.size(); i < key.size(); ++i)
        if (key[i] < '0' || key[i] > '9') return false;
    return true;
}

bool Tracked(const std::string& key) {
    for (std::string_view k :
         {PrefKeys::TotalCash, PrefKeys::LevelManager, PrefKeys::Deal1, PrefKeys::Deal2, PrefKeys::SelectedPlayer,
          PrefKeys::SelectedKit, PrefKeys::SelectedBat, PrefKeys::FirstSpin, PrefKeys::PlayTime, PrefKeys::UFreeSpins,
          PrefKeys::UKeys, PrefKeys::UPlanes, PrefKeys::UHoverBoards})
        if (key == k) return true;
    for (std::string_view prefix : {"Player", "Kit", "Bat", "Ad_Players", "Ad_Kits", "Ad_Bats", "Reward",
                                    items::kDealsPrefix, items::kStorePrefix})
        if (NumberedKey(key, prefix)) return true;
    return false;
}

std::string State(const engine::PrefStore& store) {
    std::ostringstream out;
    for (const auto& e : store.Entries()) {
        if (!Tracked(e.key)) continue;
        out << e.key << "=";
        std::visit([&](const auto& v) { out << v; }, e.value);
        out << " ";
    }
    return out.str();
}

// --- the child ---

struct PlayRun {
    size_t from = 0;         // the first action played
    int killAfter = 0;       // leave right after this commit of the actions; 0: never
    std::string statesFile;  // where to write the state before the first action and after each
};

[[noreturn]] void Play(const std::string& path, const Scenario& scenario, const PlayRun& run) {
    engine::log::SetConsoleLevel(engine::log::Level::Error);
    engine::SqlitePrefStore store(path);
    if (!store.IsPersistent()) ::_exit(3);
    std::int64_t now = kMorning;
    WheelTime::source = [&now] { return now; };
    ItemsWorld w("", &store);
    // The screens the actions use have run their first frames before any kill may come.
    w.screens->ShowPanel(ScreenId::kStore);
    w.OpenItems();
    std::ofstream states;
    if (!run.statesFile.empty()) states.open(run.statesFile);
    int commits = 0;
    store.SetCommitObserver([&] {
        if (++commits == run.killAfter) ::_exit(kKilled);
    });
    if (states) states << State(store) << "\n" << std::flush;
    for (size_t i = run.from; i < scenario.actions.size(); ++i) {
        // Each action meets the same clock and the same dice whichever run plays it.
        now = kMorning + static_cast<std::int64_t>(i) * 25 * 60;
        engine::Random::Seed(1000 + i);
        scenario.actions[i].play(w);
        if (states) states << State(store) << "\n" << std::flush;
    }
    if (states) states << "commits " << commits << "\n" << std::flush;
    ::_exit(0);
}

int PlayInChild(const std::string& path, const Scenario& scenario, const PlayRun& run) {
    const pid_t child = ::fork();
    if (child == 0) Play(path, scenario, run);
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string Reopened(const std::string& path) {
    engine::SqlitePrefStore store(path);
    EXPECT_TRUE(store.IsPersistent());
    return State(store);
}

class ActionCrashSafety : public ::testing::TestWithParam<size_t> {};

TEST_P(ActionCrashSafety, AKillAfterAnyCommitLeavesWholeActionsAndCarryingOnPaysOnce) {
    const Scenario scenario = Scenarios()[GetParam()];

    // The states whole actions leave: before the first, and after each.
    testing_support::TempDir reference;
    PlayRun all;
    all.statesFile = reference.File("states");
    ASSERT_EQ(PlayInChild(reference.File("prefs.db"), scenario, all), 0);
    std::vector<std::string> whole;
    int commits = -1;
    {
        std::ifstream in(all.statesFile);
        for (std::string line; std::getline(in, line);) {
            if (line.starts_with("commits "))
                commits = std::stoi(line.substr(8));
            else
                whole.push_back(line);
        }
    }
    ASSERT_EQ(whole.size(), scenario.actions.size() + 1);
    ASSERT_GT(commits, 0);
    const std::string finished = whole.back();

    size_t reached = 0;
    for (int k = 1; k <= commits; ++k) {
        SCOPED_TRACE("killed after commit " + std::to_string(k));
        testing_support::TempDir dir;
        const std::string path = dir.File("prefs.db");
        PlayRun killed;
        killed.killAfter = k;
        ASSERT_EQ(PlayInChild(path, scenario, killed), kKilled);

        // The save holds the first j actions whole, never fewer than a kill before it left (an
        // action that changes nothing, a refused purchase, matches the state before it).
        const std::string left = Reopened(path);
        size_t j = reached;
        while (j < whole.size() && whole[j] != left) ++j;
        ASSERT_LT(j, whole.size()) << "no whole actions leave\n  " << left << "\nafter\n  " << whole[reached];
        reached = j;

        // Carrying on from there pays every action once.
        PlayRun carryOn;
        carryOn.from = j;
        ASSERT_EQ(PlayInChild(path, scenario, carryOn), 0);
        EXPECT_EQ(Reopened(path), finished) << "carried on after action " << j;
    }
    EXPECT_EQ(whole[reached], finished) << "the last commit leaves the whole scenario";
}

INSTANTIATE_TEST_SUITE_P(, ActionCrashSafety, ::testing::Range<size_t>(0, 3),
                         [](const auto& info) { return std::string(Scenarios()[info.param].name); });

}  // namespace
