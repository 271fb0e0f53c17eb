// Which graphics preset a machine gets, and how the choice is kept between starts.
#include <gtest/gtest.h>

#include "engine/device/DeviceInfo.h"
#include "engine/render/GraphicsQuality.h"
#include "engine/render/QualityPreset.h"
#include "engine/save/MemoryPrefStore.h"
#include "engine/save/PlayerPrefs.h"

namespace {

using engine::QualityPreset;
using engine::RenderCosts;

TEST(QualityPreset, TheMachinesMeasuredCostsPickThePreset) {
    struct Case {
        const char* machine;
        // The first cost is for drawing at full size, the second for drawing scaled down. The last
        // two cases share a full cost of 20, so the scaled cost alone decides: 8 is a large enough
        // saving for Low, while 15 is not and the machine stays at Medium.
        RenderCosts costs;
        QualityPreset expected;
    } cases[] = {
        {"desktop GPU", {0.2, 0.3}, QualityPreset::High},
        {"GPU with room for full size but not for multisampling", {5.0, 2.0}, QualityPreset::Medium},
        {"software renderer: scaling costs more than it saves", {12.0, 11.0}, QualityPreset::Medium},
        {"slow GPU at a big window: scaling pays", {30.0, 9.0}, QualityPreset::Low},
        {"nothing fits, scaled clearly cheaper", {20.0, 8.0}, QualityPreset::Low},
        {"nothing fits, scaled not cheaper enough to pay", {20.0, 15.0}, QualityPreset::Medium},
    };
    for (const Case& c : cases) EXPECT_EQ(engine::ChoosePreset(c.costs), c.expected) << c.machine;
}

TEST(QualityPreset, NamesAndDeviceQualityLevelsMapBothWays) {
    // Going there and back for each preset catches two presets that share a name or a level.
    for (QualityPreset p : {QualityPreset::Low, QualityPreset::Medium, QualityPreset::High}) {
        EXPECT_EQ(engine::ParsePreset(engine::PresetName(p)), p);
        EXPECT_EQ(engine::PresetOfQualityLevel(engine::QualityLevelOf(p)), p);
    }
    // Unknown text gives no value instead of some fallback preset, so a caller can tell it from a
    // real choice.
    EXPECT_FALSE(engine::ParsePreset("ultra"));
    EXPECT_FALSE(engine::ParsePreset(""));
    // The device check sets levels 1 and 3; the named levels beyond the presets clamp.
    EXPECT_EQ(engine::PresetOfQualityLevel(1), QualityPreset::Low);
    EXPECT_EQ(engine::PresetOfQualityLevel(3), QualityPreset::High);
    EXPECT_EQ(engine::PresetOfQualityLevel(0), QualityPreset::Low);
    EXPECT_EQ(engine::PresetOfQualityLevel(5), QualityPreset::High);
}

// The store in use and the device's quality level are both process-wide, so they are put back
// after each test. TearDown runs before the members are destroyed, so the preferences have let go
// of this store by the time it dies.
class StoredQuality : public ::testing::Test {
protected:
    void SetUp() override { engine::PlayerPrefs::Use(&store); }
    void TearDown() override {
        engine::PlayerPrefs::Use(nullptr);
        engine::DeviceInfo::Reset();
    }
    engine::MemoryPrefStore store;
};

TEST_F(StoredQuality, AFirstStartHasNoChoiceAndAChoiceIsKeptAndDrawnWith) {
    EXPECT_FALSE(engine::GraphicsQuality::Stored());
    engine::GraphicsQuality::Choose(QualityPreset::Low);
    EXPECT_EQ(engine::GraphicsQuality::Current(), QualityPreset::Low);
    // One choice has two effects: it sets the device's level, where Low is 1, and it saves the
    // preset's name as text.
    EXPECT_EQ(engine::DeviceInfo::qualityLevel(), 1);
    EXPECT_EQ(store.GetString(engine::GraphicsQuality::kPrefKey, ""), "low");
    EXPECT_EQ(engine::GraphicsQuality::Stored(), QualityPreset::Low);

    // Whatever sets the device's quality level changes what is drawn.
    engine::DeviceInfo::SetQualityLevel(3);
    // Current follows the device's level, even when that was set without going through Choose.
    EXPECT_EQ(engine::GraphicsQuality::Current(), QualityPreset::High);
}

TEST_F(StoredQuality, AStoredTextThatIsNoPresetCountsAsNoChoice) {
    // The text is written straight to the store because Choose takes a preset and so cannot
    // produce it.
    store.SetString(engine::GraphicsQuality::kPrefKey, "shiny");
    EXPECT_FALSE(engine::GraphicsQuality::Stored());
}

}  // namespace
