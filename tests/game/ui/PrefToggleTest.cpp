// A settings switch shows what is stored, or its setting's own default on a new save
// (the instant replays are on until turned off), and stores what the player picks.
#include <gtest/gtest.h>

#include "engine/ui/Canvas.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiFactory.h"
#include "game/core/PrefKeys.h"
#include "game/ui/PrefToggle.h"
#include "tests/support/TestWorld.h"

namespace {

TEST(PrefToggle, ShowsTheStoredValueOrItsDefaultAndStoresTheChoice) {
    struct Case {
        const char* name;
        int absent;
        std::optional<int> stored;
        bool shown;
    };
    const Case cases[] = {
        {"off unless stored, new save", 0, {}, false},
        {"off unless stored, stored on", 0, 1, true},
        {"on unless stored, new save", 1, {}, true},
        {"on unless stored, turned off", 1, 0, false},
    };
    for (const Case& c : cases) {
        testing_support::TestWorld t;
        if (c.stored) t.prefs.SetInt(PrefKeys::Replays, *c.stored);
        engine::GameObject& canvas = engine::UiFactory::CreateCanvas(t.world).gameObject();
        engine::Toggle& toggle = engine::UiFactory::CreateToggle(canvas, "ReplaysToggle", "Instant replays", {0, 0});
        auto& pref = toggle.gameObject().AddComponent<PrefToggle>();
        pref.Bind(toggle, std::string(PrefKeys::Replays), c.absent);
        t.Frames(1);
        EXPECT_EQ(toggle.isOn(), c.shown) << c.name;
        toggle.SetIsOn(!c.shown);
        EXPECT_EQ(t.prefs.GetInt(PrefKeys::Replays, -1), c.shown ? 0 : 1) << c.name;
        // Shown again (the screen reopens): what was stored.
        toggle.gameObject().SetActive(false);
        toggle.gameObject().SetActive(true);
        EXPECT_EQ(toggle.isOn(), !c.shown) << c.name;
    }
}

}  // namespace
