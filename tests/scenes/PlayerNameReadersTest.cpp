// The player's name as every screen that draws it reads it: whatever the store holds (an
// older save, an edited store), the scoreboards, the single-wicket card, the world rank and
// the mini game show it cleaned, as the name editor would have stored it.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/ui/Text.h"
#include "game/core/Constants.h"
#include "game/core/PrefKeys.h"
#include "game/menus/WorldRankScreen.h"
#include "game/minigame/MiniGame1Manager.h"
#include "game/modes/HudManager.h"
#include "game/modes/SingleWicketMatchListner.h"
#include "tests/scenes/HubWorld.h"
#include "tests/support/MiniGameWorld.h"

namespace {

using testing_support::HubWorld;

struct Case {
    const char* what;
    std::optional<std::string> stored;  // none: nothing stored
    std::string shown;
};

// A long name would flood the report: its start and length say enough.
std::string Brief(const std::string& text) {
    return text.size() <= 40 ? text : text.substr(0, 40) + "... (" + std::to_string(text.size()) + " bytes)";
}
#define EXPECT_SHOWN(label, expected) EXPECT_EQ(Brief((label)->text), Brief(expected))

std::vector<Case> Cases() {
    return {
        {"a long name", std::string(10000, 'W'), std::string(16, 'W')},
        {"control bytes", std::string("Ravi\nKumar\r\t\x1b"), "RaviKumar"},
        {"only control bytes", std::string("\x01\x02\n"), "YOU"},
        {"empty", std::string(), "YOU"},
        {"nothing stored", std::nullopt, "YOU"},
        {"a clean name", std::string("Sachin"), "Sachin"},
    };
}

TEST(PlayerNameReaders, TheMenusAndScoreboardsShowTheStoredNameCleaned) {
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.what);
        HubWorld h;
        if (c.stored) h.prefs.SetString(PrefKeys::PlayerName, *c.stored);

        HudManager& hud = *MenuManager::Hud();
        hud.HudUIChellenges();
        hud.HudUIFiveOvers();
        hud.SetPlayerAvatarSingleWicket(0, 1);
        EXPECT_SHOWN(hud.playerName, c.shown);
        EXPECT_SHOWN(hud.playerNameFiveOvers, c.shown);
        EXPECT_SHOWN(hud.playerNameSingleWicket, c.shown);

        h.screens->ShowPanel(ScreenId::kWorldRank);
        EXPECT_SHOWN(h.On<WorldRankScreen>(ScreenId::kWorldRank).playerName, c.shown);
        h.screens->HidePanel(ScreenId::kWorldRank);

        ASSERT_TRUE(h.Click("SingleWicketButton"));
        EXPECT_SHOWN(h.On<SingleWicketMatchListner>(ScreenId::kSingleWicketMatch).playerName, c.shown);
    }
}

TEST(PlayerNameReaders, TheMiniGameShowsTheStoredNameCleaned) {
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.what);
        testing_support::TestWorld t;
        if (c.stored) t.prefs.SetString(PrefKeys::PlayerName, *c.stored);
        Constants::SetPrefs(PrefKeys::MiniGameTutorial, 3);
        MiniGame1Manager& game = testing_support::LoadMiniGame(t);
        ASSERT_TRUE(game.panel.playerName);
        EXPECT_SHOWN(game.panel.playerName, c.shown);
    }
}

}  // namespace
