/*
 * Assembles the whole display seen during a match under one screen object and hands its parts to
 * the managers that run it: HudManager, UIManager and MenuManager. BuildInMatchScreen is the
 * single way in and calls the other builders in turn. The mode panels all hang in the same place,
 * so all but one are hidden once built, and the prompts and overlays start hidden as well. Button
 * handlers hold Refs to the managers and test them at the click, so a click after a manager has
 * gone does nothing.
 */
#include "scenes/menu/InMatchScreen.h"

#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Theme.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiRect.h"
#include "game/core/ScreenIds.h"
#include "game/gameplay/LoftListner.h"
#include "game/modes/HudManager.h"
#include "game/modes/MatchModes.h"
#include "game/modes/ModeScoreboard.h"
#include "game/modes/UIManager.h"
#include "game/ui/FaderFade.h"
#include "game/ui/MenuManager.h"
#include "game/ui/ScreenManager.h"
#include "game/ui/TopBarManager.h"
#include "scenes/menu/BattingControls.h"
#include "scenes/menu/Icons.h"
#include "scenes/menu/InMatchIndicators.h"
#include "scenes/menu/MenuWidgets.h"
#include "scenes/menu/ScreenTransitions.h"

namespace scenes::menu {
namespace {

using engine::Color;
using engine::FontStyle;
using engine::GameObject;
using engine::Image;
using engine::Sprite;
using engine::Text;
using engine::TextAnchor;
using engine::UiFactory;
using engine::UiRect;
using engine::Vec2;
namespace theme = engine::theme;

// The in-match screen lies under every other screen of the canvas, so the pause,
// customization and result screens and the popups always come out on top of it.
constexpr int kInMatchLayer = -1;

// The disc behind the player's avatar; the opponent's takes the next colour.
const Color kHomeTeam = theme::kInfo;
const Color kAwayTeam = theme::kDanger;
const Color kHudPanel = theme::kPanel.WithAlpha(0.9f);
const Color kBallCell = theme::kPanelRaised;

// --- layout sizes, canvas units of the 1280x720 reference ---
constexpr float kEdge = 24;                // margin from the screen's edges
// Ball cells, the overs pill, avatars and scores are placed by offsets from this panel's centre,
// so a new size means checking those as well.
constexpr Vec2 kScoreboardSize{760, 180};  // challenge, five-overs and single-wicket panels
constexpr Vec2 kBestPanelSize{440, 136};   // beat-your-best panel
constexpr Vec2 kTutorialPanelSize{600, 150};
// Puts the three steps at -170, 0 and 170; their captions are 160 wide, which leaves 10 between
// neighbours.
constexpr float kTutorialStepPitch = 170;
constexpr const char* kTutorialStepNames[] = {"MOVE THE BATSMAN", "TAP TO BOWL", "HIT THE BALL"};
constexpr Vec2 kActivityPanelSize{380, 96};
constexpr float kAvatarSize = 76;
constexpr float kSideColumnX = 300;  // avatar columns from the scoreboard's centre
constexpr float kBallCellSize = 46;
// Ten more than the cell's size, which is the gap between two balls.
constexpr float kBallCellPitch = 56;
constexpr float kScoreFontSize = 52;
// Margin 24, scoreboard 180, gap 6 and this 34 make the 244 units that the message slot in
// InMatchIndicators.cpp is set to clear. If any of them grows, kSlotTop there has to follow.
constexpr Vec2 kChaseSize{420, 34};  // the chase pill hanging under a scoreboard
constexpr float kCountdownDiscSize = 240;
constexpr float kCountdownFontSize = 120;

// Hangs a card from the middle of the top edge, kEdge below it. Every card made here gets that
// same spot, so two shown at once would cover each other. The gold rule is shorter than the card
// by one corner radius at each end, which keeps it off the rounded corners.
Image& HudCard(GameObject& parent, const std::string& name, Vec2 size) {
    Image& panel = Fill(Anchored(parent, name, Vec2(0.5f, 1), Vec2(0.5f, 1), Vec2(0, -kEdge), size).gameObject(),
                        Sprite::RoundedRect("hud_card", theme::kPanelRadius), kHudPanel);
    // A gold rule along the top edge ties the scoreboards to the rewards palette.
    Image& rule = Fill(Anchored(panel.gameObject(), "Accent", Vec2(0.5f, 1), Vec2(0.5f, 1), Vec2(0, 0),
                                Vec2(size.x - 2 * theme::kPanelRadius, 4))
                           .gameObject(),
                       Sprite::RoundedRect("accent", 2), theme::kGold);
    rule.raycastTarget = false;
    return panel;
}

using Side = ModeScoreboard::Side;

// One side's disc, ring, avatar and name, stacked in that order so the picture comes out on top.
// The avatar gets no sprite and the name no text here; the returned Side is how the scoreboard's
// user reaches them to fill them in.
Side AvatarColumn(GameObject& panel, const std::string& prefix, float x, Color team) {
    Disc(panel, prefix + "AvatarDisc", Vec2(x, 26), kAvatarSize, team);
    // Six wider than the disc and 3 thick, so the ring goes round the disc's edge without covering
    // it: 82 across against 76.
    Ring(panel, prefix + "AvatarRing", Vec2(x, 26), kAvatarSize + 6, 3, theme::kGold);
    Image& avatar = UiFactory::CreateImage(panel, prefix + "Avatar", Vec2(x, 26), Vec2(kAvatarSize));
    avatar.color = theme::kText;
    avatar.raycastTarget = false;
    Text& name =
        Label(panel, prefix + "Name", "", Vec2(x, -42), Vec2(170, 26), theme::kSmallFontSize, theme::kText, true);
    return {avatar, name};
}

// A caption with its number 40 units below it. Only the number is returned, since the caption
// stays as built.
engine::Ref<Text> ScoreBlock(GameObject& panel, const std::string& name, const std::string& caption, float x,
                             Color color) {
    Caption(panel, name + "Caption", caption, Vec2(x, 48), 150);
    return Label(panel, name, "0", Vec2(x, 8), Vec2(170, 60), kScoreFontSize, color, true);
}

// The labels come back from left to right, so index 0 is the first ball, while the objects are
// numbered from 1.
std::vector<engine::Ref<Text>> BallCells(GameObject& panel, const std::string& prefix) {
    std::vector<engine::Ref<Text>> cells;
    for (int i = 0; i < HudManager::kBallCells; ++i) {
        // Centres the row on the panel: six cells would run from -2.5 x 56 = -140 to 140. The
        // division must be in floats, for in whole numbers (6 - 1) / 2 is 2 and the row would sit
        // 28 too far right.
        const float x = (static_cast<float>(i) - (HudManager::kBallCells - 1) / 2.0f) * kBallCellPitch;
        Image& cell = Disc(panel, prefix + std::to_string(i + 1), Vec2(x, -56), kBallCellSize, kBallCell);
        Ring(cell.gameObject(), "Ring", Vec2(0), kBallCellSize, 2, theme::kPanelBorder);
        cells.push_back(&Label(cell.gameObject(), "Runs", "", Vec2(0), Vec2(kBallCellSize), 22, theme::kText, true));
    }
    return cells;
}

// Carries the handles from BuildScoreboard to BuildScoreboards, which copies them into the mode's
// ModeScoreboard. It lives only for that step and owns nothing; the panel is a child of the
// screen.
struct Scoreboard {
    GameObject* panel;
    Side player, opponent;
    engine::Ref<Text> total, target, chase;
};

// "need 31 off 26" on a pill just under the scoreboard, clear of its ball cells.
engine::Ref<Text> ChasePill(GameObject& panel) {
    // The centre works out at -90 - 6 - 17 = -113, so the pill starts 6 below the panel's bottom
    // edge. It is a child of the panel and is therefore shown and hidden with it.
    Image& pill =
        UiFactory::CreateImage(panel, "ChasePill", Vec2(0, -kScoreboardSize.y / 2 - 6 - kChaseSize.y / 2), kChaseSize);
    pill.sprite = Sprite::RoundedRect("pill", kChaseSize.y / 2);
    pill.color = kHudPanel;
    pill.raycastTarget = false;
    return &Label(pill.gameObject(), "Chase", "", Vec2(0), kChaseSize - Vec2(24, 6), theme::kBodyFontSize, theme::kGold,
                  true);
}

// Builds what the three modes have in common. The row at -56 is left free for the caller, which
// fills it according to the mode's rules.
Scoreboard BuildScoreboard(GameObject& screen, const std::string& name, const std::string& mode) {
    Scoreboard s;
    s.panel = &HudCard(screen, name, kScoreboardSize).gameObject();
    Caption(*s.panel, "Mode", mode, Vec2(0, 70), 300).color = theme::kGold;
    s.player = AvatarColumn(*s.panel, "Player", -kSideColumnX, kHomeTeam);
    s.opponent = AvatarColumn(*s.panel, "Opponent", kSideColumnX, kAwayTeam);
    // Runs for wickets, as cricket writes them ("10/0"), beside the target.
    s.total = ScoreBlock(*s.panel, "TotalRuns", "SCORE", -95, theme::kText);
    s.target = ScoreBlock(*s.panel, "Target", "TARGET", 95, theme::kGold);
    // The divider stands between the two numbers, which are centred 95 to either side of the
    // middle.
    Fill(UiFactory::CreateRect(*s.panel, "Divider", Vec2(0, 14), Vec2(2, 64)).gameObject(), Sprite::Box("divider"),
         theme::kPanelBorder)
        .raycastTarget = false;
    s.chase = ChasePill(*s.panel);
    return s;
}

// The three scoreboards: a column for each side, the runs against the target, and
// under them a cell for each ball or the overs counter, as the mode scores a ball.
struct ScoreboardPanel {
    const char* name;
    const char* caption;
    MatchMode mode;
};

// Another mode of the same layout needs a row here, rules from Rules and a panel from hud.Panel.
// It also has to join the panels hidden at the end of BuildModePanels, or it will lie over the
// challenge scoreboard.
constexpr ScoreboardPanel kScoreboards[] = {
    {"HudForChellenges", "CHALLENGE", MatchMode::Chellenges},
    {"HudForFiveOversMatch", "FIVE OVERS", MatchMode::FiveOversMatch},
    {"HudForSingleWicketMatch", "SINGLE WICKET", MatchMode::SingleWicket},
};

// Takes the same row as the ball cells, -56 from the centre, so a mode should ask for one or the
// other. Only the label is returned, for the text to be rewritten as balls are bowled.
engine::Ref<Text> OversCounter(GameObject& panel) {
    Image& pill = UiFactory::CreateImage(panel, "OversPill", Vec2(0, -56), Vec2(220, 42));
    pill.sprite = Sprite::RoundedRect("pill", 21);
    pill.color = kBallCell;
    pill.raycastTarget = false;
    return &Label(pill.gameObject(), "BallsCount", "OVERS: 0.0", Vec2(0), Vec2(200, 42), theme::kBodyFontSize,
                  theme::kText, true);
}

void BuildScoreboards(GameObject& screen, HudManager& hud) {
    for (const ScoreboardPanel& p : kScoreboards) {
        Scoreboard board = BuildScoreboard(screen, p.name, p.caption);
        const ModeRules& rules = Rules(p.mode);
        // Must stay a reference: the assignments below fill HudManager's own entry, and a copy
        // would lose them.
        ModeScoreboard& panel = hud.Panel(p.mode);
        panel.root = board.panel;
        // Left untouched for a mode without ball cells, as is the overs counter for a mode that
        // does not count overs.
        if (rules.ballCells) panel.ballCells = BallCells(*board.panel, "Ball");
        if (rules.countsOvers) panel.oversCounter = OversCounter(*board.panel);
        panel.total = board.total;
        panel.target = board.target;
        panel.chase = board.chase;
        // Over five overs the rate the runs must come at is worth saying; off six balls it is not.
        panel.chaseRate = rules.countsOvers;
        panel.player = board.player;
        panel.opponent = board.opponent;
    }
}

// Builds every mode's panel, then hides all but the challenge scoreboard. The hiding goes through
// hud's own handles, so each of them has to be set before that last loop runs.
void BuildModePanels(GameObject& screen, HudManager& hud) {
    BuildScoreboards(screen, hud);

    ModeScoreboard& bestPanel = hud.Panel(MatchMode::BeatYourBest);
    // A smaller card with no opponent, laid out by hand because its offsets differ from the
    // scoreboards'.
    GameObject& best = HudCard(screen, "HudForBeatYourBest", kBestPanelSize).gameObject();
    bestPanel.root = &best;
    Caption(best, "Mode", "BEAT YOUR BEST", Vec2(0, 46), 300).color = theme::kGold;
    Caption(best, "ScoreCaption", "SCORE", Vec2(-105, 18), 150);
    // Runs for wickets here too: a wicket ends this innings.
    bestPanel.total =
        &Label(best, "TotalRuns", "0", Vec2(-105, -24), Vec2(170, 60), kScoreFontSize, theme::kText, true);
    Fill(UiFactory::CreateRect(best, "Divider", Vec2(0, -8), Vec2(2, 70)).gameObject(), Sprite::Box("divider"),
         theme::kPanelBorder)
        .raycastTarget = false;
    Caption(best, "BestCaption", "BEST", Vec2(105, 18), 150);
    // The number on the right goes into `best`, not `target`, and this panel gets no chase pill.
    bestPanel.best =
        &Label(best, "HighTotalRuns", "0", Vec2(105, -24), Vec2(170, 60), kScoreFontSize, theme::kGold, true);

    GameObject& tutorial = HudCard(screen, "HudForTutorial", kTutorialPanelSize).gameObject();
    hud.hudForTutorial = &tutorial;
    Caption(tutorial, "Mode", "TUTORIAL", Vec2(0, 52), 300).color = theme::kGold;
    Label(tutorial, "Hint", "Learn to bat in three steps", Vec2(0, 22), Vec2(540, 30), theme::kBodyFontSize);
    // A mark fills as each step is done; the panel gives way to the scoreboard after the last.
    for (size_t i = 0; i < std::size(kTutorialStepNames); ++i) {
        // Centres the steps whatever their count: with three, (0 - 1) x 170 = -170, then 0, then
        // 170.
        const float x = (static_cast<float>(i) - (std::size(kTutorialStepNames) - 1) / 2.0f) * kTutorialStepPitch;
        // The ring stays visible as the empty slot. Its opening is 28 across, so the mark of 24
        // fits with 2 to spare all round.
        Ring(tutorial, "Slot" + std::to_string(i + 1), Vec2(x, -22), 34, 3, theme::kPanelBorder);
        Image& mark = Disc(tutorial, "Mark" + std::to_string(i + 1), Vec2(x, -22), 24, theme::kAccentLight);
        mark.gameObject().SetActive(false);
        // Added in step order, so index i is the mark of step i + 1; whoever fills them relies on
        // that.
        hud.ballFillingTutorial.push_back(&mark);
        Caption(tutorial, "Step" + std::to_string(i + 1), kTutorialStepNames[i], Vec2(x, -54), 160);
    }

    // Practice has fixed wording and no score, so HudManager receives just the panel itself.
    GameObject& activity = HudCard(screen, "HudForActivityScene", kActivityPanelSize).gameObject();
    hud.hudForActivityScene = &activity;
    Caption(activity, "Mode", "PRACTICE", Vec2(0, 22), 300).color = theme::kGold;
    Label(activity, "Title", "Nets", Vec2(0, -12), Vec2(320, 40), theme::kHeadingFontSize, theme::kText, true);

    // Until a mode is chosen the challenge scoreboard is the one the canvas shows.
    for (const auto& panel : {hud.hudForBeatYourBest, hud.hudForFiveOversMatch, hud.hudForSingleWicketMatch,
                              hud.hudForTutorial, hud.hudForActivityScene})
        panel->SetActive(false);
}

// A square button at the top left, `x` units from the left edge and kEdge below the top. The image
// is added first because the button is then pointed at it as its target graphic.
engine::Button& IconButton(GameObject& screen, const std::string& name, const std::string& label, float x) {
    UiRect& r = Anchored(screen, name, Vec2(0, 1), Vec2(0, 1), Vec2(x, -kEdge), Vec2(theme::kIconButtonSize));
    Image& image = Fill(r.gameObject(), Sprite::RoundedRect("icon_button", theme::kButtonRadius), kHudPanel);
    engine::Button& button = r.gameObject().AddComponent<engine::Button>();
    button.targetGraphic = &image;
    Label(r.gameObject(), "Text", label, Vec2(0), Vec2(theme::kIconButtonSize - 12), theme::kBodyFontSize, theme::kText,
          true);
    return button;
}

// A square HUD button with a drawn icon instead of a caption.
engine::Button& PictureButton(GameObject& screen, const std::string& name, std::string_view icon, float x) {
    // The empty label keeps the button's make-up the same as one with a caption, and leaves the
    // middle free for the icon.
    engine::Button& button = IconButton(screen, name, "", x);
    icons::Place(button.gameObject(), icon, Vec2(0), theme::kIconButtonSize * 0.6f);
    return button;
}

// The pause, kit and skip buttons, with their objects handed to HudManager so that it can show and
// hide them.
void BuildButtons(GameObject& screen, MenuManager& menu, ScreenManager& screens, HudManager& hud) {
    engine::Button& pause = PictureButton(screen, "PauseButton", "pause", kEdge);
    engine::Ref<ScreenManager> registry(screens);
    pause.onClick.AddListener([registry] {
        if (registry) registry->ShowPanel(ScreenId::kPause);
    });
    hud.pauseButton = &pause.gameObject();

    // One button and one margin further right than pause, which leaves a gap of kEdge between the
    // two.
    engine::Button& kit = PictureButton(screen, "CustomizationButton", "kit", kEdge * 2 + theme::kIconButtonSize);
    engine::Ref<HudManager> hudRef(hud);
    kit.onClick.AddListener([hudRef] {
        if (hudRef) hudRef->CustomizationButtonPressed();
    });
    hud.customization = &kit.gameObject();
    // A small gold marker on the kit button's lower right, hidden until HudManager's handle is
    // used to show it.
    Image& hand = Disc(kit.gameObject(), "CustomizationHandIcon", Vec2(30, -30), 22, theme::kGold);
    hand.gameObject().SetActive(false);
    hud.customizationHandIcon = &hand.gameObject();

    // The tutorial's own skip control; it shows only when the remote switches offer it.
    UiRect& skip =
        Anchored(screen, "SkipTutorialBtn", Vec2(1, 1), Vec2(1, 1), Vec2(-kEdge, -kEdge - 76), Vec2(220, 56));
    // Starts 100 units down, 16 below the coin bar, which ends at 24 + 60 = 84, and itself ends at
    // 156.
    Fill(skip.gameObject(), Sprite::RoundedRect("button", theme::kButtonRadius), theme::kButton);
    engine::Button& skipButton = skip.gameObject().AddComponent<engine::Button>();
    Label(skip.gameObject(), "Text", "SKIP TUTORIAL", Vec2(0), Vec2(200, 40), theme::kSmallFontSize, theme::kText,
          true);
    // The handler keeps a Ref to its own button's object so that it can hide it after the click.
    engine::Ref<GameObject> skipObject(skip.gameObject());
    engine::Ref<MenuManager> menuRef(menu);
    skipButton.onClick.AddListener([hudRef, skipObject, menuRef] {
        if (hudRef) hudRef->SkipTutorial();
        // The tutorial's own prompts go with it.
        if (skipObject) skipObject->SetActive(false);
        // The joystick and the prompt are looked up through the menu at the click, not captured
        // here. BuildInMatchScreen sets both only after this function has returned, so their
        // values now would be too early.
        if (menuRef) {
            if (menuRef->fixedJoystickTutorial) menuRef->fixedJoystickTutorial->SetActive(false);
            if (menuRef->tutorialPlaySHotText) menuRef->tutorialPlaySHotText->SetActive(false);
        }
    });
    skip.gameObject().SetActive(false);
    hud.skipTutorialBtn = &skip.gameObject();
}

// Local to the match screen and separate from the hub's function of the same name: this bar has
// only the coins, with no store or settings button.
void BuildTopBar(GameObject& screen, UIManager& ui) {
    UiRect& bar = Anchored(screen, "TopBar", Vec2(1, 1), Vec2(1, 1), Vec2(-kEdge, -kEdge), Vec2(210, 60));
    Fill(bar.gameObject(), Sprite::RoundedRect("pill", 30), kHudPanel);
    Disc(bar.gameObject(), "Coin", Vec2(-72, 0), 40, theme::kGold);
    Ring(bar.gameObject(), "CoinRim", Vec2(-72, 0), 30, 3, theme::kGoldDeep);
    Text& cash =
        Label(bar.gameObject(), "TotalCash", "0", Vec2(22, 0), Vec2(140, 44), theme::kBodyFontSize, theme::kText, true);
    // Keeps the last digit in place as the sum grows; longer numbers extend left towards the coin.
    cash.alignment = TextAnchor::MiddleRight;
    TopBarManager& topBar = bar.gameObject().AddComponent<TopBarManager>();
    topBar.totalCashText = cash;
    // The same label goes to the bar's own manager and into UIManager's list, so either can write
    // the balance.
    ui.allCashText.push_back(cash);
}

// The varied bowler's ball under the coins: its speed and his kind, hidden until one is bowled.
void BuildDeliveryPill(GameObject& screen, HudManager& hud) {
    // Starts 170 units down, 14 below the end of the skip button, so the two can be shown
    // together.
    UiRect& pill = Anchored(screen, "DeliveryPill", Vec2(1, 1), Vec2(1, 1), Vec2(-kEdge, -kEdge - 146), Vec2(220, 44));
    Fill(pill.gameObject(), Sprite::RoundedRect("pill", 22), kHudPanel).raycastTarget = false;
    // Left empty until a delivery gives it text; the pill around it is handed over separately, to
    // be switched on and off.
    hud.deliveryText =
        &Label(pill.gameObject(), "Speed", "", Vec2(0), Vec2(204, 36), theme::kSmallFontSize, theme::kGold, true);
    pill.gameObject().SetActive(false);
    hud.deliveryPill = &pill.gameObject();
}

// A scrim over the whole screen with the number on a disc 40 above the centre. Everything is a
// child of the overlay, so one switch shows or hides it all.
void BuildCountdown(GameObject& screen, HudManager& hud) {
    UiRect& overlay = FullScreen(screen, "CountdownPanel");
    Fill(overlay.gameObject(), Sprite::Box("scrim"), Color::Hex(0x000000, 0.35f));
    Disc(overlay.gameObject(), "Disc", Vec2(0, 40), kCountdownDiscSize, theme::kPanel.WithAlpha(0.92f));
    Ring(overlay.gameObject(), "Ring", Vec2(0, 40), kCountdownDiscSize, 6, theme::kGold);
    // The box leaves 20 units over the font size in height, and is 20 narrower than the disc.
    hud.countDownText =
        &Label(overlay.gameObject(), "CountDownText", "3", Vec2(0, 40),
               Vec2(kCountdownDiscSize - 20, kCountdownFontSize + 20), kCountdownFontSize, theme::kGold, true);
    overlay.gameObject().SetActive(false);
    hud.countdownPanel = &overlay.gameObject();
}

}  // namespace

// The one entry point, meant to run once for a screen. The order of the calls is also the order of
// drawing, from the fader at the bottom to the countdown on top, so moving a call changes what
// covers what.
void BuildInMatchScreen(GameObject& screen, MenuManager& menu, ScreenManager& screens, HudManager& hud, UIManager& ui) {
    auto& layer = screen.AddComponent<engine::Canvas>();
    // The override takes this screen out of its parent's order, and the layer then sets it below
    // the others.
    layer.overrideSorting = true;
    layer.sortingOrder = kInMatchLayer;

    // The fade between balls lies under the display, which stays readable through it.
    UiRect& fader = FullScreen(screen, "Fader");
    // Clicks pass through the fader, so the buttons still work while the picture is dark.
    Fill(fader.gameObject(), Sprite::Box("fader"), Color::Hex(0x000000, 0.85f)).raycastTarget = false;
    fader.gameObject().AddComponent<FaderFade>();
    // Starts hidden; MenuManager gets the object and switches it on when a fade is wanted.
    fader.gameObject().SetActive(false);
    menu.fader = &fader.gameObject();

    BuildModePanels(screen, hud);
    BuildButtons(screen, menu, screens, hud);
    BuildTopBar(screen, ui);
    BuildDeliveryPill(screen, hud);

    // The controls come back as a set of handles, and MenuManager must receive them here: the skip
    // button's handler finds the tutorial joystick through it.
    const BattingControls controls = BuildBattingControls(screen);
    menu.fixedJoystickForGameplay = controls.joystick;
    menu.fixedJoystickTutorial = controls.tutorialJoystick;
    menu.battingSlider = controls.battingSlider;
    menu._loftListner = controls.loft;

    // Along the bottom edge, below the batsman's crease: the hint never hides where he stands.
    UiRect& hint = Anchored(screen, "TutorialPlayShotText", Vec2(0.5f, 0), Vec2(0.5f, 0), Vec2(0, 34), Vec2(640, 44));
    // The text sits on the anchored object itself, not on a child, so the pulse and the show or
    // hide switch act on the one object.
    Text& hintText = hint.gameObject().AddComponent<Text>();
    hintText.text = "LET GO OF THE JOYSTICK TO PLAY YOUR SHOT";
    hintText.fontSize = theme::kBodyFontSize;
    hintText.fontStyle = FontStyle::Bold;
    hintText.color = theme::kGold;
    hintText.raycastTarget = false;
    Pulse(hint.gameObject());
    hint.gameObject().SetActive(false);
    // Also the handle through which the skip button puts the hint away.
    menu.tutorialPlaySHotText = &hint.gameObject();

    BuildInMatchIndicators(screen, ui);
    // Built last so that its scrim and number come out above the rest of the display.
    BuildCountdown(screen, hud);
}

}  // namespace scenes::menu
