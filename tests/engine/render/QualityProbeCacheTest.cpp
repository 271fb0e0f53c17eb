// The quality chooser's measure kept for later starts: found again for the same device and
// size only, several kept side by side, and a damaged or half-written file is only a miss.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/render/QualityProbeCache.h"
#include "tests/engine/save/TempDir.h"

namespace {

// A measure is found only by device name and both window sizes together. Three entries share one
// file, and storing one must leave the others readable.
TEST(QualityProbeCache, KeepsEachDeviceAndSizeApart) {
    testing_support::TempDir dir;
    // Nobody has made the "nested" folder, so the first Store has to create it.
    const engine::QualityProbeCache cache((dir.Path() / "nested" / "quality-probe.json").string());
    EXPECT_FALSE(cache.Find("gpu", 1280, 720)) << "nothing measured yet";
    ASSERT_TRUE(cache.Store("gpu", 1280, 720, {5.5, 0}));
    ASSERT_TRUE(cache.Store("gpu", 1920, 1080, {12.0, 7.0}));
    ASSERT_TRUE(cache.Store("other gpu", 1280, 720, {30.0, 18.0}));

    const auto small = cache.Find("gpu", 1280, 720);
    ASSERT_TRUE(small);
    EXPECT_DOUBLE_EQ(small->fullSize, 5.5);
    const auto large = cache.Find("gpu", 1920, 1080);
    ASSERT_TRUE(large);
    EXPECT_DOUBLE_EQ(large->scaled, 7.0);
    EXPECT_DOUBLE_EQ(cache.Find("other gpu", 1280, 720)->fullSize, 30.0);
    EXPECT_FALSE(cache.Find("gpu", 1024, 600)) << "another window size measures afresh";
    EXPECT_FALSE(cache.Find("", 1280, 720)) << "no device, no cache";

    ASSERT_TRUE(cache.Store("gpu", 1280, 720, {6.0, 0}));
    EXPECT_DOUBLE_EQ(cache.Find("gpu", 1280, 720)->fullSize, 6.0) << "a new measure replaces the old";
}

// The cases are a file cut off halfway, valid JSON that is not an object, bytes that are not JSON,
// a negative time and a time of the wrong type. The key in them must match the one Find looks up,
// or the last two would miss without their values being looked at.
TEST(QualityProbeCache, ADamagedFileIsAMissAndIsWrittenAfresh) {
    testing_support::TempDir dir;
    const std::string path = (dir.Path() / "quality-probe.json").string();
    const engine::QualityProbeCache cache(path);
    struct Case {
        const char* contents;
    };
    for (const Case& c :
         {Case{"{\"gpu @ 1280x720\": {\"fullSize\": 5"}, Case{"[1, 2]"}, Case{"\x01\x02garbage"},
          Case{"{\"gpu @ 1280x720\": {\"fullSize\": -3}}"}, Case{"{\"gpu @ 1280x720\": {\"fullSize\": \"fast\"}}"}}) {
        // The temporary stream closes at the end of this statement, so the contents are on disk
        // before Find reads them.
        std::ofstream(path, std::ios::trunc) << c.contents;
        EXPECT_FALSE(cache.Find("gpu", 1280, 720)) << c.contents;
    }
    // The file still holds the last bad case, so Store has to get past it.
    ASSERT_TRUE(cache.Store("gpu", 1280, 720, {5.0, 0}));
    EXPECT_TRUE(cache.Find("gpu", 1280, 720));
}

}  // namespace
