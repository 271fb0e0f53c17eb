/*
 * Checks how two singleton bases find, create and give up their one instance. Both return a
 * component already in the scene and otherwise create an object for it. They differ on surplus
 * copies: GenericSingletonClass removes the later copy's object, while Singleton logs an error and
 * keeps the first. Singleton also stops handing out an instance once one of its kind has been
 * destroyed.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "game/core/GenericSingletonClass.h"
#include "game/core/Singleton.h"
#include "tests/support/TestWorld.h"

using testing_support::TestWorld;

class AnalyticsProbe : public GenericSingletonClass<AnalyticsProbe> {};

namespace VelqAdmobOpenAds {
// The namespace is part of what is tested: the created object's name and the log lines carry the
// qualified type name.
class LauncherProbe : public Singleton<LauncherProbe> {};
}  // namespace VelqAdmobOpenAds

using VelqAdmobOpenAds::LauncherProbe;

namespace {

TEST(GenericSingletonClass, CreatesOnFirstUseNamedAfterTheTypeAndPersists) {
    TestWorld t;
    t.world.scenes().Register("Next", [](engine::World&) {});
    AnalyticsProbe* a = AnalyticsProbe::Instance();
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->gameObject().name(), "AnalyticsProbe");
    EXPECT_EQ(AnalyticsProbe::Instance(), a);
    // Loading an empty scene and getting the same pointer back shows that the created object
    // outlives the scene it was made in.
    t.world.scenes().LoadScene("Next");
    t.Frames(1);
    EXPECT_EQ(AnalyticsProbe::Instance(), a);
}

// The first probe is fetched before the copy is added, so it already holds the place when the copy
// appears.
TEST(GenericSingletonClass, FindsOneInTheSceneAndALaterCopyRemovesItsOwnObject) {
    TestWorld t;
    auto& first = t.Object("Analytics").AddComponent<AnalyticsProbe>();
    EXPECT_EQ(AnalyticsProbe::Instance(), &first);
    auto& copyObject = t.Object("Copy");
    copyObject.AddComponent<AnalyticsProbe>();
    // The Ref is taken while the copy is alive; it turns false once the object is destroyed, which
    // a plain reference couldn't show.
    engine::Ref<engine::GameObject> copy(copyObject);
    t.Frames(1);
    EXPECT_FALSE(copy);
    EXPECT_EQ(AnalyticsProbe::Instance(), &first);
}

TEST(Singleton, CreatesAPersistentTildeObjectAndLogsIt) {
    TestWorld t;
    engine::log::LogCapture logs;
    LauncherProbe* l = LauncherProbe::Instance();
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->gameObject().name(), "~VelqAdmobOpenAds.LauncherProbe");
    EXPECT_TRUE(l->gameObject().persistent());
    EXPECT_TRUE(logs.ContainsPrefix("[Singleton] An instance of VelqAdmobOpenAds.LauncherProbe"));
    EXPECT_EQ(LauncherProbe::Instance(), l);
}

TEST(Singleton, UsesTheSceneOneOrComplainsAboutTwo) {
    TestWorld t;
    engine::log::LogCapture logs;
    auto& placed = t.Object("AppOpen").AddComponent<LauncherProbe>();
    EXPECT_EQ(LauncherProbe::Instance(), &placed);
    EXPECT_TRUE(logs.Contains("[Singleton] Using instance already created: AppOpen"));
}

// Both objects stay in the scene here: the error is only logged, and the caller still gets the
// first one.
TEST(Singleton, TwoInTheSceneLogTheErrorAndKeepTheFirst) {
    TestWorld t;
    engine::log::LogCapture logs;
    auto& first = t.Object("A").AddComponent<LauncherProbe>();
    t.Object("B").AddComponent<LauncherProbe>();
    EXPECT_EQ(LauncherProbe::Instance(), &first);
    EXPECT_TRUE(logs.Contains(
        "[Singleton] Something went really wrong  - there should never be more than 1 singleton! Reopenning the scene "
        "might fix it."));
}

// Destroying the probe on Gone is enough, although Instance was never called for it and the one on
// Kept is still alive.
TEST(Singleton, AfterAnyInstanceIsDestroyedItReturnsNothingForGood) {
    TestWorld t;
    auto& kept = t.Object("Kept").AddComponent<LauncherProbe>();
    auto& gone = t.Object("Gone");
    gone.AddComponent<LauncherProbe>();
    t.world.Destroy(gone);
    t.Frames(1);
    // The capture starts after the destruction, so the single warning counted below comes from the
    // Instance call alone.
    engine::log::LogCapture logs;
    EXPECT_EQ(LauncherProbe::Instance(), nullptr);
    EXPECT_TRUE(
        logs.Contains("[Singleton] Instance 'VelqAdmobOpenAds.LauncherProbe' already destroyed on application "
                      "quit. Won't create again - returning null."));
    EXPECT_EQ(logs.Count(engine::log::Level::Warning), 1);
    (void)kept;
}

}  // namespace
