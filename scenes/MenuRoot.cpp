/*
 * Builds the interface canvas from one table in which each row gives a screen's registry id, its
 * names, its popup flag and the function that fills it. BuildMenuRoot puts the managers on the
 * canvas object and links them, then walks the table in order, so a builder can use the managers
 * and the screens registered before its own. Only the start-up screen is left active. Table order
 * and registry order are the same thing, and compile-time checks hold them together.
 */
#include "scenes/MenuRoot.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Theme.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiRect.h"
#include "game/core/ScreenIds.h"
#include "game/economy/MenuHandler.h"
#include "game/modes/ChallengeScreenListner.h"
#include "game/modes/HudManager.h"
#include "game/modes/UIManager.h"
#include "game/ui/MenuManager.h"
#include "game/ui/ScreenManager.h"
#include "scenes/menu/BannerHolders.h"
#include "scenes/menu/BeatYourBestResultScreen.h"
#include "scenes/menu/CaptionBar.h"
#include "scenes/menu/ChallengesScreen.h"
#include "scenes/menu/CoinScreens.h"
#include "scenes/menu/CustomizationScreen.h"
#include "scenes/menu/EmptyScreen.h"
#include "scenes/menu/FocusFrame.h"
#include "scenes/menu/HubScreens.h"
#include "scenes/menu/InMatchScreen.h"
#include "scenes/menu/InningsSummaryScreen.h"
#include "scenes/menu/LevelFailedScreen.h"
#include "scenes/menu/LevelGridScreen.h"
#include "scenes/menu/MainMenuBuilder.h"
#include "scenes/menu/MatchmakingScreen.h"
#include "scenes/menu/MenuWidgets.h"
#include "scenes/menu/ObjectiveScreen.h"
#include "scenes/menu/PlayerPool.h"
#include "scenes/menu/SaveNotice.h"
#include "scenes/menu/SingleWicketResultScreen.h"
#include "scenes/menu/SpinWheelScreen.h"
#include "scenes/menu/StatisticsScreen.h"
#include "scenes/menu/TournamentScreen.h"
#include "scenes/menu/SuccessScreen.h"
#include "scenes/menu/WorldRankPanel.h"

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
    // All four are components of the root object, bound before the first screen is built. Being
    // references, they leave no empty case for a builder to check.
    MenuManager& menu;
    ScreenManager& screens;
    HudManager& hud;
    UIManager& ui;
};

// Declared ahead because the builder type takes a row and the row in turn holds a builder.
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

// The one builder that reads its row. The others leave the parameter unnamed, so changing title or
// popup in their rows does not alter what they build.
void Closes(GameObject& screen, const ScreenRow& row, MenuParts&) {
    BuildEmptyScreen(screen, row.id, row.title, row.popup, WayOut::Close);
}

// Drawn wholly from simple shapes and labels, without any of the managers, and it is the screen
// BuildMenuRoot leaves showing. The seam shares the ball's centre and is smaller, 96 against 120,
// so it shows inside the disc.
void Startup(GameObject& screen, const ScreenRow&, MenuParts&) {
    Fill(screen, Sprite::Box("backdrop"), theme::kBackdrop);
    Disc(screen, "Ball", Vec2(0, 90), 120, Color::Hex(0xb3141b));
    Ring(screen, "Seam", Vec2(0, 90), 96, 4, Color::Hex(0xf6f4ec, 0.8f));
    Label(screen, "Title", "CRICKET", Vec2(0, -40), Vec2(700, 90), theme::kHugeFontSize, theme::kGold, true);
    Label(screen, "Subtitle", "Getting the ground ready...", Vec2(0, -110), Vec2(700, 40), theme::kBodyFontSize,
          theme::kTextMuted);
}

// The only screen handed all four managers.
void InMatch(GameObject& screen, const ScreenRow&, MenuParts& parts) {
    BuildInMatchScreen(screen, parts.menu, parts.screens, parts.hud, parts.ui);
}

void Objective(GameObject& screen, const ScreenRow&, MenuParts&) { BuildObjectiveScreen(screen); }
void InningsSummary(GameObject& screen, const ScreenRow&, MenuParts&) { BuildInningsSummaryScreen(screen); }
void Statistics(GameObject& screen, const ScreenRow&, MenuParts&) { BuildStatisticsScreen(screen); }
void Tournament(GameObject& screen, const ScreenRow&, MenuParts&) { BuildTournamentScreen(screen); }

void Hub(GameObject& screen, const ScreenRow&, MenuParts&) { BuildMainMenuScreen(screen); }
void Pause(GameObject& screen, const ScreenRow&, MenuParts&) { BuildPauseScreen(screen); }
void Loading(GameObject& screen, const ScreenRow&, MenuParts&) { BuildLoadingScreen(screen); }
void Settings(GameObject& screen, const ScreenRow&, MenuParts&) { BuildSettingsScreen(screen); }
void MatchSelection(GameObject& screen, const ScreenRow&, MenuParts&) { BuildMatchSelectionScreen(screen); }
// The HUD passed here has already been through FillPlayerPool, which BuildMenuRoot calls before
// the screen loop.
void SingleWicket(GameObject& screen, const ScreenRow&, MenuParts& parts) {
    BuildSingleWicketScreen(screen, parts.hud);
}
void OverCompleted(GameObject& screen, const ScreenRow&, MenuParts&) { BuildOverCompletedPopup(screen); }

// The registry is still being filled when a builder runs. This is row 1, so only the main menu is
// registered by now; a later screen has to be looked up when it is needed, not while building.
void Customization(GameObject& screen, const ScreenRow&, MenuParts& parts) {
    BuildCustomizationScreen(screen, parts.screens);
}
void Store(GameObject& screen, const ScreenRow&, MenuParts& parts) { BuildStoreScreen(screen, parts.screens); }
void InsufficientCoins(GameObject& screen, const ScreenRow&, MenuParts& parts) {
    BuildInsufficientCoinsScreen(screen, parts.screens);
}
void RemoveAds(GameObject& screen, const ScreenRow&, MenuParts& parts) { BuildRemoveAdsScreen(screen, parts.screens); }

void ChallengesOffer(GameObject& screen, const ScreenRow&, MenuParts&) { BuildChallengesPopup(screen); }
void MultiplayerOffer(GameObject& screen, const ScreenRow&, MenuParts&) { BuildMultiplayerPopup(screen); }
void Matchmaking(GameObject& screen, const ScreenRow&, MenuParts&) { BuildMatchmakingScreen(screen); }

// --- the challenge ladder, the result screens and the world rank ---
void Challenges(GameObject& screen, const ScreenRow&, MenuParts&) { BuildChallengesScreen(screen); }
// The grid lives inside the challenges screen, which is built before it.
void LevelGrid(GameObject& screen, const ScreenRow&, MenuParts& parts) {
    // Ids double as positions in screenInfos because the rows are pushed in id order. Challenges
    // is entry 2 and this is row 23, so the entry exists by now; built any earlier than that, the
    // lookup would run past the end of the list.
    GameObject& challenges = *parts.screens.screenInfos[ScreenId::kChallenges].screen;
    // BuildMenuRoot created this object directly under the root. It moves under the challenges
    // screen before the grid is filled, yet still gets its own registry entry afterwards, so
    // hiding the challenges screen hides the grid as well.
    screen.transform().SetParent(&challenges.transform(), false);
    BuildLevelGrid(screen);
    // Relies on BuildChallengesScreen having put the listener on that object, since the result is
    // used without a null test.
    challenges.GetComponent<ChallengeScreenListner>()->levelManager = &screen;
}
void LevelFailed(GameObject& screen, const ScreenRow&, MenuParts&) { BuildLevelFailedScreen(screen); }
void ChallengeSuccess(GameObject& screen, const ScreenRow&, MenuParts&) { BuildChallengeSuccessScreen(screen); }
void FiveOversSuccess(GameObject& screen, const ScreenRow&, MenuParts&) { BuildFiveOversSuccessScreen(screen); }
void SingleWicketResult(GameObject& screen, const ScreenRow&, MenuParts& parts) {
    BuildSingleWicketResultScreen(screen, parts.hud.playerAvatars);
}
void BeatYourBestResult(GameObject& screen, const ScreenRow&, MenuParts&) { BuildBeatYourBestResultScreen(screen); }
void WorldRank(GameObject& screen, const ScreenRow&, MenuParts&) { BuildWorldRankScreen(screen); }

// A row's position must equal its id: MainMenu is 0, StartupScreen 12, LevelGrid 23. The registry,
// MenuScreenName and LevelGrid all use an id as an index. A new screen needs its id, a row at
// exactly that position and a matching ScreenId::kCount.
constexpr ScreenRow kScreens[] = {
    {ScreenId::kMainMenu, "MainMenu", "Main Menu", false, Hub},
    {ScreenId::kCustomization, "Customization", "Customization", false, Customization},
    {ScreenId::kChallenges, "Challenges", "Challenges", false, Challenges},
    {ScreenId::kLevelFailed, "LevelFailed", "Level Failed", true, LevelFailed},
    {ScreenId::kPause, "Pause", "Pause", true, Pause},
    {ScreenId::kChallengeSuccess, "ChallengeSuccess", "Challenge Complete", true, ChallengeSuccess},
    {ScreenId::kLoading, "Loading", "Loading", false, Loading},
    {ScreenId::kSingleWicketResult, "SingleWicketResult", "Single Wicket Result", true, SingleWicketResult},
    {ScreenId::kStore, "Store", "Store", false, Store},
    {ScreenId::kSettings, "Settings", "Settings", true, Settings},
    {ScreenId::kMatchSelection, "MatchSelection", "Match Selection", false, MatchSelection},
    {ScreenId::kSingleWicketMatch, "SingleWicketMatch", "Single Wicket Match", false, SingleWicket},
    {ScreenId::kStartup, "StartupScreen", "Start-up", false, Startup},
    {ScreenId::kInMatch, "InMatchScreen", "In Match", false, InMatch},
    {ScreenId::kBeatYourBestResult, "BeatYourBestResult", "Beat Your Best Result", true, BeatYourBestResult},
    {ScreenId::kFiveOversSuccess, "FiveOversSuccess", "Five Overs Won", true, FiveOversSuccess},
    {ScreenId::kObjective, "Objective", "Objective", true, Objective},
    {ScreenId::kUnused, "Unused", "Unused", true, Closes},
    {ScreenId::kInsufficientCoins, "InsufficientCoins", "Insufficient Coins", true, InsufficientCoins},
    {ScreenId::kWorldRank, "WorldRank", "World Rank", true, WorldRank},
    {ScreenId::kChallengesPopup, "ChallengesPopup", "Try The Challenges", true, ChallengesOffer},
    {ScreenId::kMultiplayerPopup, "MultiplayerPopup", "Play Multiplayer", true, MultiplayerOffer},
    {ScreenId::kMultiplayerMatchmaking, "MultiplayerMatchmaking", "Multiplayer Matchmaking", false, Matchmaking},
    {ScreenId::kLevelGrid, "LevelGrid", "Levels", false, LevelGrid},
    {ScreenId::kRemoveAdsCounterPopup, "RemoveAdsCounterPopup", "Remove Ads", true, RemoveAds},
    {ScreenId::kOverCompletedPopup, "OverCompletedPopup", "Over Completed", true, OverCompleted},
    {ScreenId::kInningsSummary, "InningsSummary", "Innings Summary", true, InningsSummary},
    {ScreenId::kStatistics, "Statistics", "Statistics", false, Statistics},
    {ScreenId::kTournament, "Tournament", "Tournament", false, Tournament},
};

// Evaluated at compile time. If the rows for Pause (4) and ChallengeSuccess (5) were swapped, the
// loop would meet id 5 at i = 4 and return false, which stops the build.
constexpr bool EveryScreenInItsPlace() {
    for (int i = 0; i < ScreenId::kCount; ++i)
        if (kScreens[i].id != i || !kScreens[i].name || !kScreens[i].build) return false;
    return true;
}
// Needed beside the order check, whose loop ends at kCount and would not notice an extra row at
// the end of the table.
static_assert(std::size(kScreens) == ScreenId::kCount, "one row for every screen of the registry");
static_assert(EveryScreenInItsPlace(), "rows in registry order, each with a name and a builder");

}  // namespace

// An index outside the registry, such as -1 or kCount itself, gives an empty string rather than
// null. The names are string literals, so the pointer stays valid for the whole run and the caller
// must not free it.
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
    // Linked before any builder runs, because builders receive these same managers and may follow
    // one to another.
    menu._screenManager = screens;
    menu._hudManager = hud;
    menu._gameplayUIManager = gameplayUi;
    // Has to come before the loop, where several builders are given the HUD or parts of it.
    FillPlayerPool(hud);
    root.AddComponent<MenuHandler>();
    RegisterSpinWheelTemplate();

    MenuParts parts{menu, screens, hud, gameplayUi};
    for (const ScreenRow& row : kScreens) {
        GameObject& screen = FullScreen(root, row.name).gameObject();
        row.build(screen, row, parts);
        // Exactly one row has the start-up id, so one screen is showing when the loop ends.
        screen.SetActive(row.id == ScreenId::kStartup);
        // Registered only after it is built, so a builder cannot find its own screen in the
        // registry. Pushing in table order is what makes screenInfos[id] the right entry.
        screens.screenInfos.push_back({row.id, screen});
    }
    // Takes the whole registry, so it must wait until the loop has added the last screen.
    AttachBannerHolders(screens);

    // Desktop windows have no notch: the cover is a zero-height strip along the top edge.
    UiRect& notch = Anchored(root, "NotchScreen", Vec2(0.5f, 1), Vec2(0.5f, 1), Vec2(0), Vec2(0));
    // Widens the anchors from a point at the top middle to the full top edge. With a zero size the
    // strip follows the canvas width and has no height.
    notch.SetAnchors(Vec2(0, 1), Vec2(1, 1));
    // The cover must not take clicks meant for the screens.
    Fill(notch.gameObject(), Sprite::Box("notch"), Color::Hex(0x000000)).raycastTarget = false;
    menu.notchScreen = &notch.gameObject();
    // These three hang on the root and are not added to screenInfos, so switching screens through
    // the registry does not touch them.
    BuildCaptionBar(root);
    BuildFocusFrame(root);
    BuildSaveNotice(root);
    return root;
}

}  // namespace scenes
