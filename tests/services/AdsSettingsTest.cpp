// The --ads-config file over the built-in unit settings.
#include <gtest/gtest.h>

#include "services/ads/AdsSettings.h"

namespace {

using services::AdsSettings;

// Every argument is a different short text, so a test can tell an untouched setting from a changed
// one.
AdsSettings Defaults() { return AdsSettings::Defaults("key", "s", "i", "r", "ri"); }

// The text is laid over settings that are already filled in: the key and the rewarded unit change,
// while the interstitial unit keeps its defaults.
TEST(AdsSettings, AFileChangesOnlyWhatItNames) {
    AdsSettings s = Defaults();
    std::string error;
    ASSERT_TRUE(AdsSettings::ReadText(
        R"({"sdk_key":"k2","units":{"rewarded":{"id":"r2","fill":false,"error":"TIMEOUT","close_at":3,"latency":1.5}}})",
        s, error))
        << error;
    EXPECT_EQ(s.sdkKey, "k2");
    const auto* rewarded = s.ByKind("rewarded");
    EXPECT_EQ(rewarded->id, "r2");
    EXPECT_FALSE(rewarded->fill);
    EXPECT_EQ(rewarded->error, "TIMEOUT");
    EXPECT_EQ(rewarded->closeAt, 3.0);
    EXPECT_EQ(rewarded->latency, 1.5);
    // Lookup by id must follow the new id and reach the very same unit, hence the comparison of
    // pointers.
    EXPECT_EQ(s.ById("r2"), rewarded);
    EXPECT_TRUE(s.ByKind("interstitial")->fill);
    EXPECT_FALSE(s.ByKind("interstitial")->closeAt.has_value());
    EXPECT_EQ(s.ById(""), nullptr) << "an empty id names no unit";
}

// A text that must be refused, with a fragment its error message has to contain, so that the
// message points at the real cause.
struct BadCase {
    const char* name;
    const char* text;
    const char* mentions;
};

class BadAdsSettings : public ::testing::TestWithParam<BadCase> {};

TEST_P(BadAdsSettings, AreRefusedWithWhatIsWrongAndChangeNothing) {
    AdsSettings s = Defaults();
    std::string error;
    EXPECT_FALSE(AdsSettings::ReadText(GetParam().text, s, error));
    EXPECT_NE(error.find(GetParam().mentions), std::string::npos) << error;
    EXPECT_EQ(s.sdkKey, "key");
    // This matters most for NegativeTime, where a valid "fill":false stands before the bad
    // latency: finding fill still true shows that the good half was not applied either.
    EXPECT_TRUE(s.ByKind("rewarded")->fill);
}

INSTANTIATE_TEST_SUITE_P(Files, BadAdsSettings,
                         ::testing::Values(BadCase{"NotJson", "{units", "JSON"},
                                           BadCase{"UnknownKind", R"({"units":{"banner":{}}})", "banner"},
                                           BadCase{"WrongType", R"({"units":{"rewarded":{"fill":"no"}}})", "fill"},
                                           BadCase{"NegativeTime",
                                                   R"({"units":{"rewarded":{"fill":false,"latency":-1}}})", "negative"},
                                           BadCase{"UnitsNotObject", R"({"units":[]})", "units"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
