// Runs the real `cricket` binary the way a player or a support script would.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string>

#include "tests/engine/save/TempDir.h"
#include "tests/support/ProcessRun.h"

namespace {

using testing_support::ProcessResult;

// Each Cricket call is a separate process, and the calls of one test share that test's data
// folder, so a setting reaches a later run only through the save on disk. Dump reads the save back
// as JSON through --prefs-dump, and Entry picks one key out of it. The tests chain these: run or
// set first, then dump and compare.
class CricketProcess : public ::testing::Test {
protected:
    // Runs cricket with its save store in this test's own data folder.
    ProcessResult Cricket(const std::string& args) {
        return testing_support::RunCricket(dir.Path().string(), args, "", false);
    }

    nlohmann::json Dump() {
        ProcessResult r = Cricket("--prefs-dump");
        EXPECT_EQ(r.exitCode, 0);
        return nlohmann::json::parse(r.output);
    }

    static nlohmann::json Entry(const nlohmann::json& dump, const std::string& key) {
        for (const auto& e : dump)
            if (e["key"] == key) return e;
        // Becomes a JSON null, which lets a caller tell an absent key from one saved as 0.
        return nullptr;
    }

    testing_support::TempDir dir;
};

TEST_F(CricketProcess, HeadlessRunWritesFirstRunDefaultsThatASettingChangeOutlives) {
    ASSERT_EQ(Cricket("--headless --frames 120").exitCode, 0);
    nlohmann::json dump = Dump();
    for (const char* key : {"SoundManager", "MusicManager", "CommentaryManager", "CurrentBatToAvailable"}) {
        const auto e = Entry(dump, key);
        ASSERT_FALSE(e.is_null()) << key;
        EXPECT_EQ(e["kind"], "int");
        EXPECT_EQ(e["value"], 1);
    }

    ASSERT_EQ(Cricket("--prefs-set SoundManager int 0").exitCode, 0);
    // This second start is the one that could write the defaults over the changed value.
    ASSERT_EQ(Cricket("--headless --frames 120").exitCode, 0);
    dump = Dump();
    EXPECT_EQ(Entry(dump, "SoundManager")["value"], 0);
    EXPECT_EQ(Entry(dump, "MusicManager")["value"], 1);
}

TEST_F(CricketProcess, BadPrefsSetIsRefusedWithExitCodeTwoAndWritesNothing) {
    EXPECT_EQ(Cricket("--prefs-set TotalCash int lots").exitCode, 2);
    EXPECT_EQ(Cricket("--prefs-set TotalCash money 5").exitCode, 2);
    // The save can be empty here only because no headless run came first to write its defaults.
    EXPECT_TRUE(Dump().empty());
    EXPECT_EQ(Cricket("--prefs-set PlayerName string 'Virat K'").exitCode, 0);
    EXPECT_EQ(Entry(Dump(), "PlayerName")["value"], "Virat K");
}

TEST_F(CricketProcess, UnknownSceneIsRefused) {
    EXPECT_EQ(Cricket("--headless --scene Nowhere --frames 5").exitCode, 2);
    EXPECT_EQ(Cricket("--headless --scene Gameplay --frames 5").exitCode, 0);
}

}  // namespace
