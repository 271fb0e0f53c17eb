/*
 * Builds the mini game's canvas in code and hands its pieces to the controller. Each builder
 * creates one group of widgets and stores references to the parts that change in the controller's
 * panel, which is the state they all share. Taps travel the other way: most buttons are wired
 * through one helper that calls a controller method, while resume and pause act directly on the
 * pause panel and the time scale. Many widgets are stacked in one place and take turns by being
 * switched on and off. The top bar has to be built before the pause panel, which puts its button
 * into a holder made there.
 */
#include "scenes/minigame/MiniGameInterface.h"

#include <functional>
#include <memory>
#include <string>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Theme.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiRect.h"
#include "game/core/Constants.h"
#include "game/core/PrefKeys.h"
#include "game/gameplay/DisableIt.h"
#include "game/minigame/JoystickForMiniGame.h"
#include "game/minigame/MiniGame1Manager.h"
#include "game/minigame/MiniGameEnergyBar.h"
#include "game/minigame/TouchJoystickRotationMiniGame.h"
#include "game/minigame/WorldPointLabel.h"
#include "game/ui/TopBarManager.h"
#include "scenes/menu/Icons.h"
#include "scenes/menu/MenuWidgets.h"
#include "scenes/minigame/MiniGameTuning.h"

namespace scenes::minigame {
namespace {

using engine::Button;
using engine::Color;
using engine::GameObject;
using engine::Image;
using engine::Ref;
using engine::Sprite;
using engine::Text;
using engine::UiRect;
using engine::Vec2;
using namespace scenes::menu;
namespace theme = engine::theme;

// Under the persistent canvas (10): the mini game's own controls.
constexpr int kCanvasOrder = 5;
constexpr float kEdge = 24;
// The race bar's height also sets the marker scale and the place of the FINISH label, so all three
// change together.
constexpr float kBarHeight = 280;
constexpr float kMarker = 28;
constexpr float kJoystickSize = 220;
constexpr Vec2 kPopupCard{620, 520};
constexpr float kParticleSeconds = 0.6f;
constexpr float kMissedSeconds = 1.5f;
// Indexed by row in both the race bar and the result popups, so marker 0 and result row 0 share a
// colour. Both loops run from 0 to 3 and need four entries here.
const Color kRivalColors[] = {Color::Hex(0xf2b632), Color::Hex(0xe8407a), Color::Hex(0x4fa3e8), Color::Hex(0xa66be8)};

using Action = std::function<void(MiniGame1Manager&)>;

// Wires a click to a controller action and returns the same button, so a call can wrap a freshly
// made button and still go on to store its object or add children to it.
Button& Bound(Button& button, MiniGame1Manager& game, Action action) {
    Ref<MiniGame1Manager> ref(game);
    // The handler keeps its own copy of the action and a Ref that it tests on every click. A click
    // that comes when the Ref is empty does nothing instead of calling through it.
    button.onClick.AddListener([ref, action] {
        if (ref) action(*ref);
    });
    return button;
}

// Tap to play: the prompts make way for the joystick and the stance slider, and the bowler runs in.
void StartDelivery(MiniGame1Manager& g) {
    // Each reference is tested first, so a part that is not set is skipped. The alpha image is the
    // MISSED overlay, which is cleared here in case it is still up from the last ball.
    for (auto* o : {&g.panel.tapToContinue, &g.panel.objective2, &g.panel.energyBar, &g.panel.alphaImage})
        if (*o) (*o)->SetActive(false);
    for (auto* o : {&g.panel.fixedJoyStick, &g.panel.battingSLider})
        if (*o) (*o)->SetActive(true);
    // Comes last, so the prompts are gone and both controls are active by the time the controller
    // starts the ball.
    g.TapToPlay();
}

// Makes a hidden gold ring that marks an upgrade when it is switched on. It lies right over the
// button or picture it belongs to, so it must not take touches meant for what is below. Its
// DisableIt is set to 0.6 seconds.
GameObject& Burst(GameObject& parent, const std::string& name, Vec2 at) {
    Image& ring = Ring(parent, name, at, 90, 6, theme::kGold);
    ring.raycastTarget = false;
    ring.gameObject().AddComponent<DisableIt>().timeToDisable = kParticleSeconds;
    ring.gameObject().SetActive(false);
    return ring.gameObject();
}

// A text that starts empty and is filled in later through the reference its caller stores. Its box
// is 8 taller than the font, so a font size of 20 would give a height of 28.
Text& Value(GameObject& parent, const std::string& name, Vec2 at, float width, float size = theme::kBodyFontSize) {
    return Label(parent, name, "", at, Vec2(width, size + 8), size, theme::kText, true);
}

// Places the top row, with the back and pause buttons on the left, the player's name left of
// centre and the store and coins on the right.
void TopBar(GameObject& canvas, MiniGame1Manager& game) {
    UiRect& back =
        Anchored(canvas, "MiniBack", Vec2(0, 1), Vec2(0, 1), Vec2(kEdge, -kEdge), Vec2(theme::kIconButtonSize));
    Bound(icons::Adorn(
              TextButton(back.gameObject(), "MiniBackButton", "", Vec2(0), Vec2(theme::kIconButtonSize), theme::kPanel),
              "back"),
          game, [](MiniGame1Manager& g) { g.BackButtonPressed(); });
    // The offset is two margins plus one button width, which leaves one margin between this and
    // the back button. Only the holder is made here; PausePanel adds the button itself.
    UiRect& pause = Anchored(canvas, "MiniPause", Vec2(0, 1), Vec2(0, 1),
                             Vec2(kEdge * 2 + theme::kIconButtonSize, -kEdge), Vec2(theme::kIconButtonSize));
    game.panel.pauseBtn = pause.gameObject();
    // The right edge sits 224 in from the screen's edge. The coin box covers 24 to 194, so a gap
    // of 30 remains between them; widening the coin box eats into it.
    UiRect& store = Anchored(canvas, "MiniStore", Vec2(1, 1), Vec2(1, 1), Vec2(-kEdge - 200, -kEdge), Vec2(150, 56));
    Bound(TextButton(store.gameObject(), "MiniStoreButton", "STORE", Vec2(0), Vec2(150, 56), theme::kPanelRaised), game,
          [](MiniGame1Manager& g) { g.StoreButtonPressed(); });
    UiRect& coins = Anchored(canvas, "MiniCoins", Vec2(1, 1), Vec2(1, 1), Vec2(-kEdge, -kEdge), Vec2(170, 56));
    Fill(coins.gameObject(), Sprite::RoundedRect("coins", theme::kButtonRadius), theme::kPanel);
    Disc(coins.gameObject(), "Coin", Vec2(-60, 0), 34, theme::kGold);
    auto& bar = coins.gameObject().AddComponent<TopBarManager>();
    bar.totalCashText = &Value(coins.gameObject(), "TotalCash", Vec2(18, 0), 110);
    game.panel._topBarManager = bar;
    // Centred 330 left of the middle and 260 wide, the name spans -460 to -200. The shot display
    // spans -180 to 180, so the two stay 20 apart.
    UiRect& name = Anchored(canvas, "MiniPlayer", Vec2(0.5f, 1), Vec2(0.5f, 1), Vec2(-330, -kEdge), Vec2(260, 56));
    game.panel.playerName = &Value(name.gameObject(), "PlayerName", Vec2(0), 260);
}

// Builds the pause screen and the button that opens it. TopBar must have run first, because the
// pause holder is dereferenced below without a test.
void PausePanel(GameObject& canvas, MiniGame1Manager& game) {
    GameObject& panel = FullScreen(canvas, "MiniPausePanel").gameObject();
    Fill(panel, Sprite::Box("scrim"), theme::kScrim);
    Image& card = engine::UiFactory::CreatePanel(panel, "Card", Vec2(0), Vec2(480, 330));
    Label(card.gameObject(), "Title", "PAUSED", Vec2(0, 110), Vec2(400, 48), theme::kHeadingFontSize, theme::kText,
          true);
    Ref<GameObject> self(panel);
    // Resume needs nothing from the controller, so it is wired directly. The time scale goes back
    // to 1 even if the panel reference is empty, or the game would stay frozen.
    TextButton(card.gameObject(), "MiniResume", "RESUME", Vec2(0, 30), Vec2(300, 64)).onClick.AddListener([self] {
        if (self) self->SetActive(false);
        engine::Time::SetTimeScale(1);
    });
    // Shared by RETRY and HOME. Time is restored and the panel hidden before the controller is
    // called, so neither the next ball nor the screen that follows starts with time stopped. The
    // scale is set to 1 outright, not to whatever it was before the pause.
    auto leave = [self](MiniGame1Manager& g, bool home) {
        engine::Time::SetTimeScale(1);
        if (self) self->SetActive(false);
        home ? g.BackButtonPressed() : g.ResetPlayer();
    };
    Bound(TextButton(card.gameObject(), "MiniPauseRetry", "RETRY", Vec2(0, -50), Vec2(300, 64), theme::kPanelRaised),
          game, [leave](MiniGame1Manager& g) { leave(g, false); });
    Bound(TextButton(card.gameObject(), "MiniPauseHome", "HOME", Vec2(0, -130), Vec2(300, 64), theme::kPanelRaised),
          game, [leave](MiniGame1Manager& g) { leave(g, true); });
    panel.SetActive(false);
    GameObject& pause = *game.panel.pauseBtn;
    // The button lives in the top bar's holder and not in the panel, since the panel is inactive
    // whenever the button is needed.
    icons::Adorn(TextButton(pause, "MiniPauseButton", "", Vec2(0), Vec2(theme::kIconButtonSize), theme::kPanel),
                 "pause")
        .onClick.AddListener([self] {
            if (!self) return;
            // A pause is the visible panel plus a time scale of 0. Each way out of the panel has
            // to undo both.
            self->SetActive(true);
            engine::Time::SetTimeScale(0);
        });
}

// Builds the upgrade box on the left edge with its power, bounce and avatar rows, then the bursts
// that go with them. The energy bar is also made here but hangs from the canvas, so it can be
// hidden while the box stays.
void UpgradePanel(GameObject& canvas, MiniGame1Manager& game) {
    UiRect& panel = Anchored(canvas, "UpgradePanel", Vec2(0, 0.5f), Vec2(0, 0.5f), Vec2(kEdge, 10), Vec2(300, 440));
    Fill(panel.gameObject(), Sprite::RoundedRect("upgrades", theme::kPanelRadius), theme::kPanel.WithAlpha(0.85f));
    GameObject& p = panel.gameObject();

    // Lays out one upgrade row around y and fills the references passed in. The coin, advert and
    // free buttons share one spot at (75, y + 20), so one should show at a time. For POWER, y is
    // 130: the caption lands at 170, the value at 138 and the buttons at 150. The lambda captures
    // by reference, which works because it is called only inside this function.
    auto row = [&](const char* title, float y, Ref<Text>& value, Ref<Text>& price, Ref<GameObject>& coinButton,
                   Ref<GameObject>& adButton, Ref<Text>& adValue, Ref<GameObject>& freeButton, const char* prefix,
                   Action paid, const char* adKind, Action free) {
        Caption(p, std::string(prefix) + "Caption", title, Vec2(-70, y + 40), 140);
        value = &Value(p, std::string(prefix) + "Value", Vec2(-70, y + 8), 140, theme::kHeadingFontSize);
        Button& coin = Bound(
            TextButton(p, std::string("Mini") + prefix + "Upgrade", "", Vec2(75, y + 20), Vec2(130, 56)), game, paid);
        price = &Value(coin.gameObject(), "Price", Vec2(0), 110);
        coinButton = coin.gameObject();
        // The click handler keeps the advert kind as a bare pointer, so the text must outlive the
        // button. String literals, as passed below, do.
        Button& ad = Bound(TextButton(p, std::string("Mini") + prefix + "Advert", "", Vec2(75, y + 20), Vec2(130, 56),
                                      theme::kGoldDeep),
                           game, [adKind](MiniGame1Manager& g) { g.WatchAd(adKind); });
        Label(ad.gameObject(), "Watch", "WATCH AD", Vec2(0, 10), Vec2(110, 24), theme::kSmallFontSize, theme::kText,
              true);
        adValue = &Label(ad.gameObject(), "Value", "", Vec2(0, -13), Vec2(110, 18), 14, theme::kText);
        adButton = ad.gameObject();
        freeButton = Bound(TextButton(p, std::string("Mini") + prefix + "Free", "FREE", Vec2(75, y + 20), Vec2(130, 56),
                                      theme::kAccent),
                           game, free)
                         .gameObject();
    };
    row(
        "POWER", 130, game.panel.powerText, game.panel.cashRequiredForPowerUps, game.panel.addPowerButton,
        game.panel.addPowerButtonWithAds, game.panel.powerTextWithAds, game.panel.addPowerButtonFree, "Power",
        [](MiniGame1Manager& g) { g.PowerADD(); }, "Power",
        [](MiniGame1Manager& g) {
            // The upgrade is applied before the delivery starts, so it comes ahead of the ball it
            // is meant for. BOUNCE has no such step: its free button only adds the upgrade.
            g.PowerADDFree();
            // The tutorial's first ball follows its free upgrade.
            if (g.panel.objective) g.panel.objective->SetActive(false);
            StartDelivery(g);
        });
    Ref<Text> unusedPrice;
    row(
        "BOUNCE", 20, game.panel.bounceText, game.panel.cashRequiredForBounces, game.panel.addBounceButton,
        game.panel.addBounceButtonWithAds, game.panel.bounceTextWithAds, game.panel.addBounceButtonFree, "Bounce",
        [](MiniGame1Manager& g) { g.BounceADD(); }, "Bounce", [](MiniGame1Manager& g) { g.BounceADDFree(); });

    Caption(p, "AvatarCaption", "AVATAR", Vec2(0, -70), 260);
    Image& current = engine::UiFactory::CreateImage(p, "Avatar", Vec2(-95, -125), Vec2(64));
    current.color = theme::kText;
    game.panel.avatarImage = current;
    Label(p, "AvatarNext", ">", Vec2(-45, -125), Vec2(30, 40), theme::kHeadingFontSize, theme::kTextMuted, true);
    Image& next = engine::UiFactory::CreateImage(p, "NextAvatar", Vec2(5, -125), Vec2(52));
    next.color = theme::kTextMuted;
    game.panel.nextAvatarImage = next;
    game.panel.avatarButonAds =
        Bound(TextButton(p, "MiniAvatarAdvert", "NEXT", Vec2(90, -125), Vec2(100, 52), theme::kGoldDeep), game,
              [](MiniGame1Manager& g) { g.WatchAd("Avatar"); })
            .gameObject();
    // Takes the same place and size as the advert button above, so it is switched off below and
    // the advert button is the one showing at first.
    game.panel.avatarButtonFree =
        Bound(TextButton(p, "MiniAvatarFree", "FREE", Vec2(90, -125), Vec2(100, 52)), game, [](MiniGame1Manager& g) {
            g.FreeAvatar();
        }).gameObject();
    game.panel.avatarButtonFree->SetActive(false);

    // The bursts repeat the button positions as plain numbers: 150 is the power row's 130 + 20 and
    // 40 is the bounce row's 20 + 20. Moving a row means changing these too.
    game.panel.addPowerButtonParticle = Burst(p, "PowerBurst", Vec2(75, 150));
    game.panel.addPowerButtonWithAdsParticle = Burst(p, "PowerAdvertBurst", Vec2(75, 150));
    game.panel.addPowerButtonFreeParticle = Burst(p, "PowerFreeBurst", Vec2(75, 150));
    game.panel.addBounceButtonParticle = Burst(p, "BounceBurst", Vec2(75, 40));
    game.panel.addBounceButtonWithAdsParticle = Burst(p, "BounceAdvertBurst", Vec2(75, 40));
    game.panel.addBounceButtonFreeParticle = Burst(p, "BounceFreeBurst", Vec2(75, 40));
    game.panel.avatarUpdateParticle = Burst(p, "AvatarBurst", Vec2(-95, -125));
    game.panel.addBounceButtonFree->SetActive(false);
    // Stands at the bottom centre from 140 to 174, between the tap button, which ends at 124, and
    // the objective panels, which begin at 200.
    game.panel.energyBar =
        &Anchored(canvas, "EnergyBar", Vec2(0.5f, 0), Vec2(0.5f, 0), Vec2(0, 140), Vec2(420, 34)).gameObject();
    Fill(*game.panel.energyBar, Sprite::RoundedRect("energy", 8), theme::kPanel);
    // The fill is 8 smaller than the bar each way, so a border of 4 shows all round it.
    Image& fill = engine::UiFactory::CreateImage(*game.panel.energyBar, "Fill", Vec2(0), Vec2(412, 26));
    fill.type = engine::ImageType::Filled;
    fill.fillMethod = engine::FillMethod::Horizontal;
    fill.color = theme::kAccentLight;
    fill.raycastTarget = false;
    game.panel.energyBar->AddComponent<MiniGameEnergyBar>().fill = fill;
    Label(*game.panel.energyBar, "Caption", "POWER FOR THIS LEVEL", Vec2(0), Vec2(400, 24), theme::kSmallFontSize,
          theme::kText, true);
}

// Builds the upright race bar on the right with four markers on it, and leaves it hidden until the
// race is shown.
void RaceBar(GameObject& canvas, MiniGamePanel& panel) {
    UiRect& bar = Anchored(canvas, "RaceBar", Vec2(1, 1), Vec2(1, 1), Vec2(-kEdge - 20, -130), Vec2(16, kBarHeight));
    Fill(bar.gameObject(), Sprite::RoundedRect("race_bar", 8), theme::kPanel.WithAlpha(0.85f));
    panel.distanceImage = bar.gameObject();
    // Works out as 280 / 800 = 0.35 canvas units of bar for each unit of progress, so 100 units
    // move a marker up by 35.
    panel.markerScale = kBarHeight / 800;
    Label(bar.gameObject(), "Finish", "FINISH", Vec2(0, kBarHeight / 2 + 22), Vec2(110, 26), theme::kSmallFontSize,
          theme::kGold, true);
    const char* names[] = {"YOU", "P1", "P2", "P3"};
    // The order pairs each reference with its caption, and the two count differently: player1 is
    // YOU, player2 is P1, player3 is P2 and player4 is P3.
    Ref<GameObject>* markers[] = {&panel.player1, &panel.player2, &panel.player3, &panel.player4};
    for (int i = 0; i < 4; ++i) {
        // Markers are anchored to the foot of the bar, so a height of 0 is the start. Each stands
        // 30 further left than the one before, at 0, -30, -60 and -90; at 28 wide they do not
        // overlap even when level.
        UiRect& m = Anchored(bar.gameObject(), std::string("Marker") + names[i], Vec2(0.5f, 0), Vec2(0.5f),
                             Vec2(-30.0f * static_cast<float>(i), 0), Vec2(kMarker));
        Fill(m.gameObject(), Sprite::Circle("marker"), kRivalColors[i]).raycastTarget = false;
        Label(m.gameObject(), "Text", names[i], Vec2(0), Vec2(kMarker - 4), 11, theme::kPanel, true);
        *markers[i] = m.gameObject();
    }
    // Hides the marker captioned P1, not P2. The other three stay active inside the hidden bar.
    panel.player2->SetActive(false);
    bar.gameObject().SetActive(false);
}

// Makes the target box and the running distance in the same spot at the top centre. The distance
// starts hidden so the two do not cover each other.
void ShotDisplay(GameObject& canvas, MiniGamePanel& panel, int target) {
    UiRect& hud = Anchored(canvas, "ShotHud", Vec2(0.5f, 1), Vec2(0.5f, 1), Vec2(0, -kEdge), Vec2(360, 56));
    Fill(hud.gameObject(), Sprite::RoundedRect("shot_hud", theme::kButtonRadius), theme::kPanel.WithAlpha(0.85f));
    Label(hud.gameObject(), "Text", "TARGET " + std::to_string(target) + " M", Vec2(0), Vec2(340, 40),
          theme::kBodyFontSize, theme::kGold, true);
    panel.gameplayHud = hud.gameObject();
    UiRect& viewer = Anchored(canvas, "DistanceViewer", Vec2(0.5f, 1), Vec2(0.5f, 1), Vec2(0, -kEdge), Vec2(300, 80));
    Fill(viewer.gameObject(), Sprite::RoundedRect("distance", theme::kButtonRadius), theme::kPanel.WithAlpha(0.85f));
    panel.distanceText = &Label(viewer.gameObject(), "Distance", "0 m", Vec2(0), Vec2(280, 64), theme::kHugeFontSize,
                                theme::kText, true);
    viewer.gameObject().SetActive(false);
    panel.distanceViewer = viewer.gameObject();
}

// Makes the tutorial and the normal objective in one place, and the tap button below them.
// Starting a delivery hides the normal one; the tutorial one is hidden by the free power upgrade.
void Objectives(GameObject& canvas, MiniGame1Manager& game, int target) {
    auto panel = [&](const char* name, const std::string& text) -> GameObject& {
        UiRect& r = Anchored(canvas, name, Vec2(0.5f, 0), Vec2(0.5f, 0), Vec2(0, 200), Vec2(640, 70));
        Fill(r.gameObject(), Sprite::RoundedRect("objective", theme::kPanelRadius), theme::kPanel.WithAlpha(0.9f));
        Label(r.gameObject(), "Text", text, Vec2(0), Vec2(610, 40), theme::kBodyFontSize, theme::kText, true);
        return r.gameObject();
    };
    game.panel.objective =
        panel("ObjectiveTutorial", "TAKE YOUR FREE POWER, THEN HIT IT " + std::to_string(target) + " M");
    game.panel.objective2 = panel("Objective", "HIT IT " + std::to_string(target) + " M AND BEAT THREE RIVALS");
    UiRect& tap = Anchored(canvas, "TapToContinue", Vec2(0.5f, 0), Vec2(0.5f, 0), Vec2(0, 40), Vec2(420, 84));
    game.panel.tapToContinue = tap.gameObject();
    Bound(TextButton(tap.gameObject(), "MiniTapToPlay", "TAP TO PLAY", Vec2(0), Vec2(420, 84)), game,
          [](MiniGame1Manager& g) { StartDelivery(g); });
}

// A one-second pulse that grows the hint to 1.25 at the halfway point. The first and last keys are
// both 1, so a repeat joins without a jump.
std::shared_ptr<engine::AnimatorController> HintGraph() {
    auto pulse = std::make_shared<engine::AnimationClip>("Pulse", 1.0f, true);
    // The clip finds its object by name, so this has to match the label called Hint that Controls
    // puts under the joystick.
    pulse->Scale("Hint", 0, engine::Vec3(1))
        .Scale("Hint", 0.5f, engine::Vec3(1.25f))
        .Scale("Hint", 1.0f, engine::Vec3(1));
    auto c = std::make_shared<engine::AnimatorController>();
    c->AddState("Pulse", pulse);
    return c;
}

// Builds the joystick at the bottom right and the stance slider at the bottom left, both hidden
// until StartDelivery shows them.
void Controls(GameObject& canvas, MiniGame1Manager& game) {
    // The pivot is the joystick's middle, so this is half its size plus the margins: 24 + 110 + 20
    // = 154. Its rim then stays 44 from both screen edges.
    const float centre = kEdge + kJoystickSize / 2 + 20;
    UiRect& base = Anchored(canvas, "MiniJoystick", Vec2(1, 0), Vec2(0.5f), Vec2(-centre, centre), Vec2(kJoystickSize));
    GameObject& b = base.gameObject();
    Fill(b, Sprite::Circle("joystick_base"), theme::kPanel.WithAlpha(0.45f));
    Ring(b, "Rim", Vec2(0), kJoystickSize, 4, theme::kText.WithAlpha(0.55f)).raycastTarget = false;
    Image& arrow = engine::UiFactory::CreateImage(b, "DirectionArrow", Vec2(0), Vec2(56, 110));
    arrow.sprite = Sprite::Glyph("aim_arrow", "\xE2\x96\xB2");
    arrow.color = JoystickForMiniGame::kRed;
    arrow.raycastTarget = false;
    // With the pivot at the foot of the arrow, turning and scaling happen about the joystick's
    // centre, so the arrow points outward from it. The zero scale below keeps it unseen until
    // something enlarges it.
    arrow.rectTransform()->SetPivot(Vec2(0.5f, 0));
    arrow.transform().SetLocalScale(engine::Vec3(0));
    Image& knob = Disc(b, "Knob", Vec2(0), 96, theme::kText.WithAlpha(0.85f));
    // The knob, rim, arrow and hint all ignore touches, which leaves the base as the one target
    // for a drag wherever it begins.
    knob.raycastTarget = false;
    Text& hint =
        Label(b, "Hint", "DRAG, THEN LET GO", Vec2(0, kJoystickSize / 2 - 30), Vec2(150, 22), 14, theme::kGold, true);
    hint.raycastTarget = false;
    auto& stick = b.AddComponent<FixedJoystickForMiniGame>();
    stick.background = base;
    stick.handle = knob.rectTransform();
    stick.SetDeadZone(0.05f);
    auto& rotation = b.AddComponent<TouchJoystickRotationMiniGame>();
    rotation.joystick = stick;
    rotation.directionArrow = arrow.rectTransform();
    auto& animator = b.AddComponent<engine::Animator>();
    animator.SetController(HintGraph());
    // The hint stays still until the animator is enabled, even once the joystick is shown.
    animator.SetEnabled(false);
    b.SetActive(false);
    game.panel.fixedJoyStick = b;

    UiRect& holder =
        Anchored(canvas, "MiniBattingSlider", Vec2(0, 0), Vec2(0, 0), Vec2(kEdge + 340, kEdge + 30), Vec2(320, 60));
    engine::Slider& slider =
        engine::UiFactory::CreateSlider(holder.gameObject(), "Slider", Vec2(0, -10), Vec2(300, 24));
    // The range is set before the value, so the negative starting stance is measured against -0.8
    // to 0.8.
    slider.SetMinValue(kSliderMin);
    slider.SetMaxValue(kSliderMax);
    // Starts at 0 - 0.45 = -0.45 without raising a change, so the controller's Slider method is
    // not called while the interface is still being built. The visuals are then refreshed by hand.
    slider.SetValueWithoutNotify(kBatsman.x - 0.45f);
    slider.UpdateVisuals();
    Caption(holder.gameObject(), "Caption", "STANCE", Vec2(0, 20), 300);
    Ref<MiniGame1Manager> ref(game);
    // The new value is not passed on; the controller is only told that the slider moved.
    slider.onValueChanged.AddListener([ref](float) {
        if (ref) ref->Slider();
    });
    game.panel.battingSlider = slider;
    // Two members differ by a single capital: battingSlider is the slider component, while
    // battingSLider is the holder that StartDelivery shows, caption included.
    game.panel.battingSLider = holder.gameObject();
    holder.gameObject().SetActive(false);
}

// What a result popup hands back to its caller. The two lists run in step, so entry i of each
// belongs to the same row. The bare pointers are meant for use during the build; lasting
// references go into the panel.
struct PopupParts {
    GameObject* popup;
    GameObject* card;
    std::vector<Ref<Text>> names, distances;
};

// Makes the part both results have in common: the dimmed screen, the card, the title and four
// empty rows. The caller adds the cash line and the buttons.
PopupParts Popup(GameObject& canvas, const char* name, const char* title, Color titleColor) {
    PopupParts out;
    GameObject& popup = FullScreen(canvas, name).gameObject();
    Fill(popup, Sprite::Box("scrim"), theme::kScrim);
    Image& card = engine::UiFactory::CreatePanel(popup, "Card", Vec2(0), kPopupCard);
    Label(card.gameObject(), "Title", title, Vec2(0, 215), Vec2(560, 56), theme::kTitleFontSize, titleColor, true);
    for (int row = 0; row < 4; ++row) {
        // Rows go down in steps of 50, from 130 to -20, which leaves room for the cash line at -80
        // and the buttons at -170.
        const float y = 130 - 50.0f * static_cast<float>(row);
        Disc(card.gameObject(), "Dot", Vec2(-220, y), 28, kRivalColors[row]);
        out.names.push_back(&Label(card.gameObject(), "Name" + std::to_string(row), "", Vec2(-60, y), Vec2(260, 40),
                                   theme::kBodyFontSize, theme::kText, row == 0));
        out.distances.push_back(&Label(card.gameObject(), "Distance" + std::to_string(row), "", Vec2(170, y),
                                       Vec2(140, 40), theme::kBodyFontSize, theme::kText, true));
    }
    popup.SetActive(false);
    out.popup = &popup;
    out.card = &card.gameObject();
    return out;
}

// Builds the won and lost popups to the same plan. Each has two button strips in one place: the
// claim strip shows first, and the home strip starts hidden so that it can replace it once the
// reward is settled.
void ResultPopups(GameObject& canvas, MiniGame1Manager& game) {
    PopupParts won = Popup(canvas, "LevelCompletePopup", "LEVEL COMPLETE", theme::kGold);
    game.panel.levelCompletePopup = won.popup;
    game.panel.multiplayerNamesText = won.names;
    game.panel.multiplayerDistanceText = won.distances;
    // The winning amounts are constants, so they are written once here. The lost popup's amounts
    // start empty and are kept as references to be filled in later.
    Label(*won.card, "Cash", "CASH " + std::to_string(MiniGamePayouts::kClaimCoins), Vec2(0, -80), Vec2(400, 44),
          theme::kHeadingFontSize, theme::kGold, true);
    GameObject& offer = engine::UiFactory::CreateRect(*won.card, "WatchAds", Vec2(0, -170), Vec2(560, 80)).gameObject();
    Bound(TextButton(offer, "MiniDouble", "DOUBLE " + std::to_string(MiniGamePayouts::kDoubleClaimCoins), Vec2(-140, 0),
                     Vec2(250, 70), theme::kGoldDeep),
          game, [](MiniGame1Manager& g) { g.WatchAd("DoubleCashMiniGame"); });
    Bound(TextButton(offer, "MiniClaim", "CLAIM", Vec2(140, 0), Vec2(250, 70)), game,
          [](MiniGame1Manager& g) { g.ClaimButtonPressed(); });
    game.panel.watchAdsButton = offer;
    GameObject& home =
        engine::UiFactory::CreateRect(*won.card, "HomeButtons", Vec2(0, -170), Vec2(560, 80)).gameObject();
    Bound(TextButton(home, "MiniHome", "HOME", Vec2(-140, 0), Vec2(250, 70), theme::kPanelRaised), game,
          [](MiniGame1Manager& g) { g.BackButtonPressed(); });
    // NEXT LEVEL here and RETRY on the lost popup make the same ResetPlayer call; the button does
    // not say which level to play.
    Bound(TextButton(home, "MiniNextLevel", "NEXT LEVEL", Vec2(140, 0), Vec2(250, 70)), game,
          [](MiniGame1Manager& g) { g.ResetPlayer(); });
    home.SetActive(false);
    game.panel.homeButtons = home;

    PopupParts lost = Popup(canvas, "LevelFailedPopup", "LEVEL FAILED", theme::kDanger);
    game.panel.levelFailedPopup = lost.popup;
    game.panel.multiplayerNamesTextLevelFailed = lost.names;
    game.panel.multiplayerDistanceTextLevelFailed = lost.distances;
    game.panel.levelFailedCash =
        &Label(*lost.card, "Cash", "", Vec2(0, -80), Vec2(400, 44), theme::kHeadingFontSize, theme::kGold, true);
    GameObject& retryOffer =
        engine::UiFactory::CreateRect(*lost.card, "WatchAds", Vec2(0, -170), Vec2(560, 80)).gameObject();
    // Its kind text differs from the winning popup's, and that is how the controller can tell the
    // two doubling adverts apart.
    Button& twice =
        Bound(TextButton(retryOffer, "MiniDoubleFailed", "", Vec2(-140, 0), Vec2(250, 70), theme::kGoldDeep), game,
              [](MiniGame1Manager& g) { g.WatchAd("DoubleCashMiniGameLevelFailed"); });
    game.panel.doubleCashLevelFailedCash = &Value(twice.gameObject(), "Cash", Vec2(0), 230);
    Bound(TextButton(retryOffer, "MiniClaimFailed", "CLAIM", Vec2(140, 0), Vec2(250, 70)), game,
          [](MiniGame1Manager& g) { g.ClaimButtonPressedLevelFailed(); });
    game.panel.watchAdsButtonLevelFailed = retryOffer;
    GameObject& lostHome =
        engine::UiFactory::CreateRect(*lost.card, "HomeButtons", Vec2(0, -170), Vec2(560, 80)).gameObject();
    Bound(TextButton(lostHome, "MiniHomeFailed", "HOME", Vec2(-140, 0), Vec2(250, 70), theme::kPanelRaised), game,
          [](MiniGame1Manager& g) { g.BackButtonPressed(); });
    Bound(TextButton(lostHome, "MiniRetry", "RETRY", Vec2(140, 0), Vec2(250, 70)), game,
          [](MiniGame1Manager& g) { g.ResetPlayer(); });
    lostHome.SetActive(false);
    game.panel.homeButtonsLevelFailed = lostHome;
}

// Makes the two labels that float over points in the world: one above the finish flag, one above
// the flag where the ball stops.
void WorldLabels(GameObject& canvas, MiniGamePanel& panel, GameObject& target, GameObject& stopFlag, int distance) {
    // Anchored to the canvas's bottom left corner with a centred pivot, so a position counted from
    // that corner puts the label's middle on the point.
    UiRect& goal = Anchored(canvas, "TargetLabel", Vec2(0), Vec2(0.5f), Vec2(0), Vec2(140, 40));
    Fill(goal.gameObject(), Sprite::RoundedRect("target_label", 8), theme::kPanel.WithAlpha(0.8f)).raycastTarget =
        false;
    Label(goal.gameObject(), "Text", std::to_string(distance) + " m", Vec2(0), Vec2(130, 32), theme::kBodyFontSize,
          theme::kGold, true);
    auto& over = goal.gameObject().AddComponent<WorldPointLabel>();
    over.target = target;
    // Lifts the label 6 metres above the finish flag's origin; the stop flag's label needs only
    // 2.2.
    over.offset = engine::Vec3(0, 6, 0);
    UiRect& stop = Anchored(canvas, "DistanceText3D", Vec2(0), Vec2(0.5f), Vec2(0), Vec2(140, 40));
    Fill(stop.gameObject(), Sprite::RoundedRect("stop_label", 8), theme::kPanel.WithAlpha(0.8f)).raycastTarget = false;
    Text& text = Label(stop.gameObject(), "Text", "", Vec2(0), Vec2(130, 32), theme::kBodyFontSize, theme::kText, true);
    auto& follow = stop.gameObject().AddComponent<WorldPointLabel>();
    follow.target = stopFlag;
    follow.offset = engine::Vec3(0, 2.2f, 0);
    follow.mirror = panel.distanceText;
    follow.text = text;
    stop.gameObject().SetActive(false);
    panel.distanceText3D = stop.gameObject();
}

}  // namespace

void BuildMiniGameInterface(engine::World& world, MiniGame1Manager& game, GameObject& target, GameObject& stopFlag) {
    GameObject& canvas = engine::UiFactory::CreateCanvas(world, "MiniGameCanvas", kCanvasOrder).gameObject();
    // The saved level is clamped to the table before it is used as an index. With ten rows, a
    // stored 12 becomes 9 and gives 355 m, and a stored -1 becomes 0 and gives 60 m.
    const int level =
        std::clamp(Constants::GetPref(PrefKeys::MiniGame1LevelManager), 0, static_cast<int>(kLevels.size()) - 1);
    // Read once and written into the target label, the shot display and both objectives. Nothing
    // here rewrites those texts, so a new level needs the interface built again.
    const int distance = kLevels[static_cast<size_t>(level)].distance;
    WorldLabels(canvas, game.panel, target, stopFlag, distance);
    ShotDisplay(canvas, game.panel, distance);
    RaceBar(canvas, game.panel);
    UpgradePanel(canvas, game);
    Objectives(canvas, game, distance);
    Controls(canvas, game);
    UiRect& missed = FullScreen(canvas, "MissedOverlay");
    // The red tint covers the whole screen but takes no touches, so the controls under it still
    // work while MISSED is showing.
    Fill(missed.gameObject(), Sprite::Box("missed"), theme::kDanger.WithAlpha(0.25f)).raycastTarget = false;
    Label(missed.gameObject(), "Text", "MISSED", Vec2(0, 80), Vec2(500, 80), theme::kHugeFontSize, theme::kText, true);
    missed.gameObject().AddComponent<DisableIt>().timeToDisable = kMissedSeconds;
    missed.gameObject().SetActive(false);
    game.panel.alphaImage = missed.gameObject();
    TopBar(canvas, game);
    PausePanel(canvas, game);
    ResultPopups(canvas, game);
}

}  // namespace scenes::minigame
