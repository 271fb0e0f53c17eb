// A game killed with SIGKILL at any moment of a batting match, while its coins and
// progress are being saved, must leave a save that opens cleanly and holds every
// value whose write had returned. The child plays a bot innings on the real save path
// (PlayerPrefs over the SQLite store in its own XDG_DATA_HOME) and, once batting,
// saves progress every frame, reporting each finished Set through a pipe; the parent
// kills it at a random moment and checks the file.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <random>
#include <string>
#include <thread>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/save/PlayerPrefs.h"
#include "engine/save/SqlitePrefStore.h"
#include "game/core/Constants.h"
#include "game/core/PrefKeys.h"
#include "tests/endurance/BotInnings.h"
#include "tests/engine/save/TempDir.h"
#include "tests/support/TestWorld.h"

namespace {

constexpr int kBatches = 4;
constexpr int kKillsPerBatch = 50;
constexpr int kWritesPerFrame = 3;

// Write i goes to kKeys[i % 4]; the game writes its own keys (the easy-ball counter,
// the best score...) in between.
constexpr std::string_view kKeys[] = {PrefKeys::TotalCash, PrefKeys::LevelManager, PrefKeys::GameSession,
                                      PrefKeys::PlayerName};
constexpr int kKeyCount = 4;

engine::PrefValue ValueOfWrite(int i) {
    switch (i % kKeyCount) {
        case 0:
            return 250 + 5 * i;  // coins earned ball by ball
        case 3:
            return "Batter " + std::to_string(i);
        default:
            return i;
    }
}

void Write(int i) {
    const engine::PrefValue value = ValueOfWrite(i);
    if (const auto* n = std::get_if<int32_t>(&value))
        Constants::SetPrefs(kKeys[i % kKeyCount], *n);
    else
        Constants::SetPrefsString(kKeys[i % kKeyCount], std::get<std::string>(value));
}

std::optional<engine::PrefValue> Stored(const engine::SqlitePrefStore& store, std::string_view key) {
    for (const auto& e : store.Entries())
        if (e.key == key) return e.value;
    return std::nullopt;
}

[[noreturn]] void PlayAndSave(const std::string& dataHome, int reportFd, uint64_t seed) {
    ::setenv("XDG_DATA_HOME", dataHome.c_str(), 1);
    engine::log::SetConsoleLevel(engine::log::Level::Error);
    engine::SqlitePrefStore store(engine::SqlitePrefStore::DefaultPath());
    if (!store.IsPersistent()) ::_exit(3);
    engine::PlayerPrefs::Use(&store);
    engine::World world;
    testing_support::BotInnings innings(world, 100000, seed);
    for (int i = 0;;) {
        world.Step(testing_support::kFrame);
        if (world.quitRequested()) ::_exit(5);
        if (!innings.batting()) continue;
        for (int k = 0; k < kWritesPerFrame; ++k, ++i) {
            Write(i);
            if (::write(reportFd, &i, sizeof i) != static_cast<ssize_t>(sizeof i)) ::_exit(4);
        }
    }
}

// How the parent picks its moment.
enum class Moment { AnyTime, AfterReports, WhileSaving };

class MatchCrashSafety : public ::testing::TestWithParam<int> {
protected:
    // Kills one playing child; returns the last write it reported.
    int PlayAndKill(const std::string& dataHome, uint64_t seed, Moment moment, int value) {
        int fds[2];
        EXPECT_EQ(::pipe(fds), 0);
        const pid_t child = ::fork();
        EXPECT_GE(child, 0);
        if (child == 0) {
            ::close(fds[0]);
            PlayAndSave(dataHome, fds[1], seed);
        }
        ::close(fds[1]);
        int last = -1, reports = 0, i;
        bool killed = false;
        auto kill = [&] {
            ::kill(child, SIGKILL);
            killed = true;
        };
        if (moment == Moment::AnyTime) {
            std::this_thread::sleep_for(std::chrono::milliseconds(value));
            kill();
        }
        while (::read(fds[0], &i, sizeof i) == static_cast<ssize_t>(sizeof i)) {
            EXPECT_EQ(i, last + 1);
            last = i;
            ++reports;
            if (killed) continue;
            if (moment == Moment::AfterReports && reports == value) kill();
            if (moment == Moment::WhileSaving && reports == 1) {
                std::this_thread::sleep_for(std::chrono::milliseconds(value));
                kill();
            }
        }
        ::close(fds[0]);
        int status = 0;
        EXPECT_EQ(::waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            << "the game was not killed while playing (status " << status << ")";
        return last;
    }
};

TEST_P(MatchCrashSafety, EveryReportedSaveSurvivesSigkillMidMatch) {
    const int batch = GetParam();
    std::mt19937 rng(977u * static_cast<unsigned>(batch + 1));
    int killsWhileSaving = 0;
    for (int kill = 0; kill < kKillsPerBatch; ++kill) {
        SCOPED_TRACE("kill " + std::to_string(kill));
        testing_support::TempDir dir;
        const Moment moment = static_cast<Moment>(kill % 3);
        const int value = moment == Moment::AnyTime        ? static_cast<int>(rng() % 400)
                          : moment == Moment::AfterReports ? 1 + static_cast<int>(rng() % 3000)
                                                           : static_cast<int>(rng() % 200);
        const int last = PlayAndKill(dir.Path().string(), rng(), moment, value);
        if (last >= 0) ++killsWhileSaving;

        const std::string path = dir.File("cricket/prefs.db");
        engine::log::LogCapture capture;
        engine::SqlitePrefStore store(path);
        ASSERT_TRUE(store.IsPersistent());
        EXPECT_EQ(capture.Count(engine::log::Level::Error), 0);
        EXPECT_EQ(capture.Count(engine::log::Level::Warning), 0);
        EXPECT_TRUE(testing_support::FilesStartingWith(dir.Path() / "cricket", "prefs.db.damaged").empty());
        if (last >= 0) {
            EXPECT_EQ(store.GetInt("TutorialManager", 0), 5);  // the game's own write before play
        }

        // The one write under way when the kill came may or may not have landed.
        const int inFlight = last + 1;
        for (int slot = 0; slot < kKeyCount; ++slot) {
            SCOPED_TRACE(std::string(kKeys[slot]));
            const std::optional<engine::PrefValue> stored = Stored(store, kKeys[slot]);
            const int lastForSlot = last >= slot ? slot + (last - slot) / kKeyCount * kKeyCount : -1;
            const bool inFlightHere = inFlight % kKeyCount == slot;
            if (stored && inFlightHere && *stored == ValueOfWrite(inFlight)) continue;
            if (lastForSlot < 0) {
                EXPECT_FALSE(stored.has_value());
                continue;
            }
            ASSERT_TRUE(stored.has_value()) << "write " << lastForSlot << " is lost";
            EXPECT_TRUE(*stored == ValueOfWrite(lastForSlot)) << "write " << lastForSlot << " is garbled";
        }
    }
    // Most kills must land in the match itself, not during start-up.
    EXPECT_GE(killsWhileSaving, kKillsPerBatch * 2 / 3);
}

INSTANTIATE_TEST_SUITE_P(, MatchCrashSafety, ::testing::Range(0, kBatches),
                         [](const auto& info) { return "Batch" + std::to_string(info.param); });

}  // namespace
