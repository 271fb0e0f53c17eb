// A game killed with SIGKILL right after a Set returns must find that value on the next
// start. A child process writes values one at a time and reports each finished Set
// through a pipe; the parent kills it mid-stream and checks the file.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <charconv>
#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/save/SqlitePrefStore.h"
#include "tests/engine/save/TempDir.h"

namespace {

using engine::SqlitePrefStore;

// Write i goes to key i % kKeys, so keys are overwritten many times over, and its kind
// cycles with i, so overwrites also change kinds.
constexpr int kKeys = 257;
constexpr int kWrites = 20000;

std::string Key(int i) { return "slot " + std::to_string(i % kKeys); }

// What write i stores under Key(i).
engine::PrefValue ValueOfWrite(int i) {
    switch (i % 3) {
        case 0:
            return i * 7;
        case 1:
            return static_cast<float>(i) + 0.25f;
        default:
            return "it's \"write\" " + std::to_string(i);
    }
}

void Write(SqlitePrefStore& store, int i) {
    const engine::PrefValue value = ValueOfWrite(i);
    if (const auto* n = std::get_if<int32_t>(&value))
        store.SetInt(Key(i), *n);
    else if (const auto* f = std::get_if<float>(&value))
        store.SetFloat(Key(i), *f);
    else
        store.SetString(Key(i), std::get<std::string>(value));
}

// Which write left the value the slot holds; nullopt if absent or not exactly what a
// write to this slot stored.
std::optional<int> WriteThatLeft(const SqlitePrefStore& store, int slot) {
    const std::string key = Key(slot);
    for (const auto& e : store.Entries()) {
        if (e.key != key) continue;
        int i = -1;
        if (const auto* n = std::get_if<int32_t>(&e.value)) {
            i = *n / 7;
        } else if (const auto* f = std::get_if<float>(&e.value)) {
            i = static_cast<int>(*f);
        } else {
            const std::string& text = std::get<std::string>(e.value);
            const size_t space = text.rfind(' ');
            if (space != std::string::npos) std::from_chars(text.data() + space + 1, text.data() + text.size(), i);
        }
        if (i >= 0 && i % kKeys == slot && ValueOfWrite(i) == e.value) return i;
        return std::nullopt;
    }
    return std::nullopt;
}

[[noreturn]] void RunWriter(const std::string& path, int reportFd) {
    SqlitePrefStore store(path);
    if (!store.IsPersistent()) ::_exit(3);
    for (int i = 0; i < kWrites; ++i) {
        Write(store, i);
        if (::write(reportFd, &i, sizeof i) != static_cast<ssize_t>(sizeof i)) ::_exit(4);
    }
    ::_exit(0);
}

class CrashSafetyTest : public ::testing::TestWithParam<int> {};

TEST_P(CrashSafetyTest, EveryReportedWriteSurvivesSigkill) {
    const int killAfterReports = GetParam();
    testing_support::TempDir dir;
    const std::string path = dir.File("prefs.db");

    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(fds[0]);
        RunWriter(path, fds[1]);
    }
    ::close(fds[1]);

    int lastReported = -1;
    int reports = 0;
    int i;
    while (::read(fds[0], &i, sizeof i) == static_cast<ssize_t>(sizeof i)) {
        ASSERT_EQ(i, lastReported + 1);
        lastReported = i;
        if (++reports == killAfterReports) ::kill(child, SIGKILL);
    }
    ::close(fds[0]);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
        << "the writer was not killed mid-stream (status " << status << ")";
    ASSERT_LT(lastReported, kWrites - 1);

    engine::log::LogCapture capture;
    SqlitePrefStore store(path);
    ASSERT_TRUE(store.IsPersistent());
    EXPECT_EQ(capture.Count(engine::log::Level::Error), 0);
    EXPECT_EQ(capture.Count(engine::log::Level::Warning), 0);
    EXPECT_TRUE(testing_support::FilesStartingWith(dir.Path(), "prefs.db.damaged").empty());

    // At most one write may have finished without being reported before the kill.
    for (int slot = 0; slot < kKeys; ++slot) {
        SCOPED_TRACE("slot " + std::to_string(slot));
        const std::optional<int> stored = WriteThatLeft(store, slot);
        const int lastForSlot = lastReported >= slot ? slot + (lastReported - slot) / kKeys * kKeys : -1;
        if (lastForSlot < 0) {
            EXPECT_TRUE(!store.HasKey(Key(slot)) || stored == lastReported + 1);
            continue;
        }
        ASSERT_TRUE(stored.has_value()) << "the value of write " << lastForSlot << " is lost or garbled";
        EXPECT_GE(*stored, lastForSlot);
        EXPECT_LE(*stored, lastReported + 1);
    }
}

// Early on, while the first WAL fills, and past SQLite's automatic checkpoints.
INSTANTIATE_TEST_SUITE_P(, CrashSafetyTest, ::testing::Values(1, 37, 600, 2500, 6000),
                         [](const auto& info) { return "KilledAfter" + std::to_string(info.param) + "Writes"; });

}  // namespace
