#include "scenes/MenuRoot.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Theme.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiRect.h"
#include "game/analytics/ResultScreenReport.h"
#include "game/modes/HudManager.h"
#include "game/modes/UIManager.h"
#include "game/ui/MenuManager.h"
#include "game/ui/ScreenIds.h"
#include "game/ui/ScreenManager.h"
#include "scenes/menu/EmptyScreen.h"
#include "scenes/menu/InMatchScreen.h"
#include "scenes/menu/InningsSummaryScreen.h"
#include "scenes/menu/MenuWidgets.h"
#include "scenes/menu/ObjectiveScreen.h"
#include "scenes/menu/PlayerPool.h"
#include "scenes/menu/SaveNotice.h"
#include "scenes/menu/StatisticsScreen.h"

namespace scenes {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Sprite;
using engine::UiFactory;
using engine::UiRect;
using engine::Vec2;
namespace theme = engine::theme;
using namespace scenes::menu;

// Drawn over every scene's own canvas.
constexpr int kMenuCanvasOrder = 10;

// The root's parts that the screens are wired to.
struct MenuParts {
    MenuManager& menu;
    ScreenManager& screens;
    HudManager& hud;
    UIManager& ui;
};

struct ScreenRow;
using ScreenBuilder = void (*)(GameObject& screen, const ScreenRow& row, MenuParts& parts);

// One screen of the registry.
struct ScreenRow {
    int id;             // its position in the registry
    const char* name;   // object name
    const char* title;  // what the screen says until its contents arrive
    bool popup;         // a card over a scrim rather than a full screen
    ScreenBuilder build;
};

void LeadsOn(GameObject& screen, const ScreenRow& row, MenuParts&) {
    BuildEmptyScreen(screen, row.id, row.title, row.popup, WayOut::None);
}
void Closes(GameObject& screen, const ScreenRow& row, MenuParts&) {
    BuildEmptyScreen(screen, row.id, row.title, row.popup, WayOut::Close);
}
void Result(GameObject& screen, const ScreenRow& row, MenuParts&) {
    BuildEmptyScreen(screen, row.id, row.title, row.popup, WayOut::PlayAgain);
    screen.AddComponent<ResultScreenReport>().screen = row.id;
}

void Startup(GameObject& screen, const ScreenRow&, MenuParts&) {
    Fill(screen, Sprite::Box("backdrop"), theme::kBackdrop);
    Disc(screen, "Ball", Vec2(0, 90), 120, Color::Hex(0xb3141b));
    Ring(screen, "Seam", Vec2(0, 90), 96, 4, Color::Hex(0xf6f4ec, 0.8f));
    Label(screen, "Title", "CRICKET", Vec2(0, -40), Vec2(700, 90), theme::kHugeFontSize, theme::kGold, true);
    Label(screen, "Subtitle", "Getting the ground ready...", Vec2(0, -110), Vec2(700, 40), theme::kBodyFontSize,
          theme::kTextMuted);
}

void InMatch(GameObject& screen, const ScreenRow&, MenuParts& parts) {
    BuildInMatchScreen(screen, parts.menu, parts.screens, parts.hud, parts.ui);
}

void Objective(GameObject& screen, const ScreenRow&, MenuParts&) { BuildObjectiveScreen(screen); }
void InningsSummary(GameObject& screen, const ScreenRow&, MenuParts&) { BuildInningsSummaryScreen(screen); }
void Statistics(GameObject& screen, const ScreenRow&, MenuParts&) { BuildStatisticsScreen(screen); }

constexpr ScreenRow kScreens[] = {
    {ScreenId::kMainMenu, "MainMenu", "Main Menu", false, LeadsOn},
    {ScreenId::kCustomization, "Customization", "Customization", false, Closes},
    {ScreenId::kChallenges, "Challenges", "Challenges", false, Closes},
    {ScreenId::kLevelFailed, "LevelFailed", "Level Failed", true, Result},
    {ScreenId::kPause, "Pause", "Pause", true, Closes},
    {ScreenId::kChallengeSuccess, "ChallengeSuccess", "Challenge Complete", true, Result},
    {ScreenId::kLoading, "Loading", "Loading", false, LeadsOn},
    {ScreenId::kSingleWicketResult, "SingleWicketResult", "Single Wicket Result", true, Result},
    {ScreenId::kStore, "Store", "Store", false, Closes},
    {ScreenId::kSettings, "Settings", "Settings", true, Closes},
    {ScreenId::kMatchSelection, "MatchSelection", "Match Selection", false, Closes},
    {ScreenId::kSingleWicketMatch, "SingleWicketMatch", "Single Wicket Match", false, Closes},
    {ScreenId::kStartup, "StartupScreen", "Start-up", false, Startup},
    {ScreenId::kInMatch, "InMatchScreen", "In Match", false, InMatch},
    {ScreenId::kBeatYourBestResult, "BeatYourBestResult", "Beat Your Best Result", true, Result},
    {ScreenId::kFiveOversSuccess, "FiveOversSuccess", "Five Overs Won", true, Result},
    {ScreenId::kObjective, "Objective", "Objective", true, Objective},
    {ScreenId::kUnused, "Unused", "Unused", true, Closes},
    {ScreenId::kInsufficientCoins, "InsufficientCoins", "Insufficient Coins", true, Closes},
    {ScreenId::kWorldRank, "WorldRank", "World Rank", true, Closes},
    {ScreenId::kChallengesPopup, "ChallengesPopup", "Try The Challenges", true, Closes},
    {ScreenId::kMultiplayerPopup, "MultiplayerPopup", "Play Multiplayer", true, Closes},
    {ScreenId::kMultiplayerMatchmaking, "MultiplayerMatchmaking", "Multiplayer Matchmaking", false, Closes},
    {ScreenId::kLevelGrid, "LevelGrid", "Levels", false, Closes},
    {ScreenId::kRemoveAdsCounterPopup, "RemoveAdsCounterPopup", "Remove Ads", true, Closes},
    {ScreenId::kOverCompletedPopup, "OverCompletedPopup", "Over Completed", true, Closes},
    {ScreenId::kInningsSummary, "InningsSummary", "Innings Summary", true, InningsSummary},
    {ScreenId::kStatistics, "Statistics", "Statistics", false, Statistics},
};

constexpr bool EveryScreenInItsPlace() {
    for (int i = 0; i < ScreenId::kCount; ++i)
        if (kScreens[i].id != i || !kScreens[i].name || !kScreens[i].build) return false;
    return true;
}
static_assert(std::size(kScreens) == ScreenId::kCount, "one row for every screen of the registry");
static_assert(EveryScreenInItsPlace(), "rows in registry order, each with a name and a builder");

}  // namespace

const char* MenuScreenName(int index) {
    if (index < 0 || index >= ScreenId::kCount) return "";
    return kScreens[index].name;
}

GameObject& BuildMenuRoot(engine::World& world) {
    engine::Canvas& canvas = UiFactory::CreateCanvas(world, "MenuRoot", kMenuCanvasOrder);
    GameObject& root = canvas.gameObject();
    MenuManager& menu = root.AddComponent<MenuManager>();
    ScreenManager& screens = root.AddComponent<ScreenManager>();
    HudManager& hud = root.AddComponent<HudManager>();
    UIManager& gameplayUi = root.AddComponent<UIManager>();
    menu._screenManager = screens;
    menu._hudManager = hud;
    menu._gameplayUIManager = gameplayUi;
    FillPlayerPool(hud);

    MenuParts parts{menu, screens, hud, gameplayUi};
    for (const ScreenRow& row : kScreens) {
        GameObject& screen = FullScreen(root, row.name).gameObject();
        row.build(screen, row, parts);
        screen.SetActive(row.id == ScreenId::kStartup);
        screens.screenInfos.push_back({row.id, screen});
    }

    // Desktop windows have no notch: the cover is a zero-height strip along the top edge.
    UiRect& notch = Anchored(root, "NotchScreen", Vec2(0.5f, 1), Vec2(0.5f, 1), Vec2(0), Vec2(0));
    notch.SetAnchors(Vec2(0, 1), Vec2(1, 1));
    Fill(notch.gameObject(), Sprite::Box("notch"), Color::Hex(0x000000)).raycastTarget = false;
    menu.notchScreen = &notch.gameObject();
    BuildSaveNotice(root);
    return root;
}

}  // namespace scenes
