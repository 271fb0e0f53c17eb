// The banner that tells the player, once, that their changes are not being saved.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/save/SqlitePrefStore.h"
#include "engine/ui/Text.h"
#include "game/core/Constants.h"
#include "game/core/PrefKeys.h"
#include "game/ui/UnsavedChangesNotice.h"
#include "scenes/MenuRoot.h"
#include "tests/engine/save/TempDir.h"
#include "tests/support/TestWorld.h"

namespace {

struct Notice : testing_support::TestWorld {
    Notice() {
        scenes::BuildMenuRoot(world);
        notice = world.FindObjectOfType<UnsavedChangesNotice>();
    }
    bool Showing() const { return notice && notice->banner && notice->banner->activeInHierarchy(); }

    UnsavedChangesNotice* notice = nullptr;
};

TEST(SaveNotice, ComesUpOnceAtTheFirstLostChangeAndGoesAfterAWhile) {
    testing_support::TempDir dir;
    std::filesystem::create_directory(dir.File("prefs.db"));  // the save cannot be used
    engine::SqlitePrefStore store(dir.File("prefs.db"));
    Notice t;
    t.Frames(1);  // the root's start stores its once-only analytics guard
    engine::PlayerPrefs::Use(&store);
    ASSERT_NE(t.notice, nullptr);
    t.Frames(10);
    EXPECT_FALSE(t.Showing());  // nothing lost while nothing changes

    Constants::SetPrefs(PrefKeys::TotalCash, 500);
    t.Frames(1);
    ASSERT_TRUE(t.Showing());
    const engine::Text* text = t.notice->banner->GetComponentInChildren<engine::Text>();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text, "YOUR PROGRESS CANNOT BE SAVED: CHANGES WILL NOT BE KEPT");

    engine::Time::SetTimeScale(0);  // a pause does not hold it up
    t.Seconds(UnsavedChangesNotice::kShowSeconds - 0.5);
    EXPECT_TRUE(t.Showing());
    t.Seconds(1);
    EXPECT_FALSE(t.Showing());
    engine::Time::SetTimeScale(1);

    Constants::SetPrefs(PrefKeys::TotalCash, 600);  // once is enough
    t.Frames(5);
    EXPECT_FALSE(t.Showing());
}

TEST(SaveNotice, NeverComesUpWhileChangesAreKept) {
    Notice t;  // the test world's in-memory store keeps everything it is given
    Constants::SetPrefs(PrefKeys::TotalCash, 500);
    Constants::SetPrefsString(PrefKeys::PlayerName, "Lara");
    t.Frames(30);
    EXPECT_FALSE(t.Showing());
}

}  // namespace
