/*
 * Checks the trace, which keeps game events as JSON objects, one a line, in memory or in a file.
 * It is reached through static calls, so each test closes it again and leaves nothing open for the
 * next.
 */
#include <fstream>

#include <gtest/gtest.h>

#include "engine/core/Trace.h"
#include "tests/engine/save/TempDir.h"
#include "tests/support/TestWorld.h"

namespace {

TEST(Trace, LinesCarryGameTimeThenEventThenFieldsInOrder) {
    testing_support::TestWorld t;
    engine::Trace::Event("ignored");  // nothing open: nothing kept
    engine::Trace::OpenMemory();
    t.Seconds(0.5);
    // Both events fall at 0.5 s because no time is stepped between them.
    engine::Trace::Event("grade", {{"grade", "PERFECT"}, {"d", 1.42}});
    engine::Trace::Event("delivery", {{"ball", 3}});
    ASSERT_EQ(engine::Trace::Lines().size(), 2u);
    EXPECT_EQ(engine::Trace::Lines()[0], R"({"t":0.5,"ev":"grade","grade":"PERFECT","d":1.42})");
    EXPECT_EQ(engine::Trace::Lines()[1], R"({"t":0.5,"ev":"delivery","ball":3})");
    engine::Trace::Close();
    EXPECT_FALSE(engine::Trace::enabled());
}

TEST(Trace, FileGetsOneObjectALine) {
    testing_support::TempDir dir;
    const std::string path = dir.File("t.jsonl");
    ASSERT_TRUE(engine::Trace::OpenFile(path));
    engine::Trace::Event("status", {{"status", "won"}});
    engine::Trace::Event("sound", {{"id", "hit_ball"}, {"channel", "effects"}});
    // Closed before reading, so that the lines have reached the file.
    engine::Trace::Close();
    std::ifstream in(path);
    std::string line;
    int n = 0;
    while (std::getline(in, line)) {
        // A line that is not whole JSON makes parse throw, which fails the test.
        auto j = nlohmann::json::parse(line);
        EXPECT_TRUE(j.contains("t") && j.contains("ev"));
        ++n;
    }
    EXPECT_EQ(n, 2);
    EXPECT_FALSE(engine::Trace::OpenFile(dir.File("missing/dir/t.jsonl")));
}

}  // namespace
