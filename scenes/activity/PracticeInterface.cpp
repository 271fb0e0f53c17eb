/*
 * Builds the practice canvas and hands its panels to the managers that use them.
 * BuildPracticeInterface makes the canvas itself; BuildTimingBar and BuildAimingSurface each add a
 * hidden panel to a canvas they are given and return its parts. The order in which children are
 * made matters, since later ones are drawn over earlier ones. Pausing works through the global
 * time scale, which the pause button sets to 0 and the resume button to 1.
 */
#include "scenes/activity/PracticeInterface.h"

#include <memory>
#include <string>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Theme.h"
#include "engine/ui/UiFactory.h"
#include "game/activity/ActivityManager.h"
#include "game/activity/GamePlayManager.h"
#include "game/activity/RunningJoystick.h"
#include "game/gameplay/DisableIt.h"
#include "game/records/GradePalette.h"
#include "scenes/activity/ActivityTuning.h"
#include "scenes/menu/Icons.h"
#include "scenes/menu/MenuWidgets.h"

namespace scenes::activity {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Image;
using engine::Sprite;
using engine::UiRect;
using engine::Vec2;
using namespace scenes::menu;
namespace theme = engine::theme;

// Under the persistent canvas (10) and its in-match screen: the practice's own controls.
constexpr int kPracticeCanvasOrder = 5;
// Spacing in canvas units. The joystick, pause button, coin pop-up and instruction panel are all
// placed from it, so a change moves them together.
constexpr float kEdge = 24;
constexpr float kBannerSeconds = 1.6f;
constexpr float kCoinPopSeconds = 0.9f;
constexpr float kJoystickSize = 220;
constexpr float kKnobSize = 96;
constexpr Vec2 kBarSize{480, 40};
constexpr Vec2 kPanelCard{520, 330};

const Color kMissZone = Color::Hex(kMissZoneRgb);
const Color kWinningZone = Color::Hex(kWinningZoneRgb);

// A banner across the middle of the screen; its first child is the text.
GameObject& Banner(GameObject& canvas, const char* name, Color color, float y) {
    UiRect& r = Anchored(canvas, name, Vec2(0.5f), Vec2(0.5f), Vec2(0, y), Vec2(760, 84));
    // Left empty here: whoever shows the banner has to set the words.
    Label(r.gameObject(), "Text", "", Vec2(0), Vec2(720, 60), theme::kHeadingFontSize, theme::kText, true);
    Fill(r.gameObject(), Sprite::RoundedRect("banner", theme::kPanelRadius), color).raycastTarget = false;
    r.gameObject().AddComponent<DisableIt>().timeToDisable = kBannerSeconds;
    r.gameObject().SetActive(false);
    return r.gameObject();
}

// Returns the base that carries RunningJoystick. The drag hint is a sibling, not a child, so
// hiding the base alone leaves it on screen; hiding `parent` takes both away.
GameObject& Joystick(GameObject& parent) {
    UiRect& base =
        Anchored(parent, "RunningJoystick", Vec2(0, 0), Vec2(0, 0), Vec2(kEdge * 3, kEdge * 3), Vec2(kJoystickSize));
    Fill(base.gameObject(), Sprite::Circle("joystick_base"), Color::Hex(0xffffff, 0.18f));
    Ring(base.gameObject(), "Rim", Vec2(0), kJoystickSize, 4, Color::Hex(0xffffff, 0.6f));
    Image& knob = Disc(base.gameObject(), "Handle", Vec2(0), kKnobSize, Color::Hex(0xffffff, 0.85f));
    auto& stick = base.gameObject().AddComponent<RunningJoystick>();
    stick.background = base;
    stick.handle = knob.gameObject().GetComponent<UiRect>();
    UiRect& hint =
        Anchored(parent, "RunHint", Vec2(0, 0), Vec2(0, 0), Vec2(kEdge, kEdge * 3 + kJoystickSize + 8), Vec2(420, 30));
    Label(hint.gameObject(), "Text", "DRAG TO RUN  (ARROWS / WASD)", Vec2(0), Vec2(420, 30), theme::kSmallFontSize,
          theme::kText, true);
    return base.gameObject();
}

// Builds the pause panel and the button that opens it. The button belongs to the canvas, not to
// the panel, so it stays when the panel is hidden.
void PauseMenu(GameObject& canvas, GamePlayManager& ui) {
    GameObject& panel = FullScreen(canvas, "PausePanel").gameObject();
    Fill(panel, Sprite::Box("scrim"), theme::kScrim);
    Image& card = engine::UiFactory::CreatePanel(panel, "Card", Vec2(0), kPanelCard);
    Label(card.gameObject(), "Title", "PAUSED", Vec2(0, 120), Vec2(400, 48), theme::kHeadingFontSize, theme::kText,
          true);
    // The handlers outlive this call, so they hold Refs by value and test them, in case the object
    // has gone by the time a button is pressed.
    engine::Ref<GameObject> self(panel);
    engine::Ref<GamePlayManager> manager(ui);
    TextButton(card.gameObject(), "ResumeButton", "RESUME", Vec2(0, 40), Vec2(300, 64)).onClick.AddListener([self] {
        if (self) self->SetActive(false);
        engine::Time::SetTimeScale(1);
    });
    TextButton(card.gameObject(), "RestartButton", "RESTART", Vec2(0, -40), Vec2(300, 64), theme::kPanelRaised)
        .onClick.AddListener([manager] {
            if (manager) manager->Restart();
        });
    TextButton(card.gameObject(), "HomeButton", "HOME", Vec2(0, -120), Vec2(300, 64), theme::kPanelRaised)
        .onClick.AddListener([manager] {
            if (manager) manager->Home();
        });
    panel.SetActive(false);

    UiRect& r = Anchored(canvas, "PracticePauseButton", Vec2(0, 1), Vec2(0, 1), Vec2(kEdge, -kEdge),
                         Vec2(theme::kIconButtonSize));
    Image& image = Fill(r.gameObject(), Sprite::RoundedRect("icon_button", theme::kButtonRadius), theme::kPanel);
    engine::Button& pause = r.gameObject().AddComponent<engine::Button>();
    pause.targetGraphic = &image;
    icons::Place(r.gameObject(), "pause", Vec2(0), theme::kIconButtonSize * 0.6f);
    pause.onClick.AddListener([self] {
        if (!self) return;
        self->SetActive(true);
        engine::Time::SetTimeScale(0);
    });
}

GameObject& CompletePanel(GameObject& canvas, ActivityManager& activities) {
    GameObject& panel = FullScreen(canvas, "PracticeComplete").gameObject();
    Fill(panel, Sprite::Box("scrim"), theme::kScrim);
    Image& card = engine::UiFactory::CreatePanel(panel, "Card", Vec2(0), kPanelCard);
    Label(card.gameObject(), "Title", "PRACTICE COMPLETE", Vec2(0, 110), Vec2(460, 48), theme::kHeadingFontSize,
          theme::kGold, true);
    Label(card.gameObject(), "Body", "You are ready for the real game.", Vec2(0, 40), Vec2(460, 34),
          theme::kBodyFontSize);
    engine::Ref<ActivityManager> manager(activities);
    TextButton(card.gameObject(), "StartRealMatch", "PLAY REAL MATCH", Vec2(0, -80), Vec2(340, 72))
        .onClick.AddListener([manager] {
            if (manager) manager->StartRealMatch();
        });
    panel.SetActive(false);
    return panel;
}

// The pin sweeps from almost nothing to the whole bar and back, on real time so the
// catching drill's bar still runs while the game waits for the tap.
std::shared_ptr<engine::AnimatorController> BarSweep() {
    // The path "Pin" is looked up from the object with the animator, so the pin has to be a direct
    // child of the bar with exactly that name. It is 160 wide at scale 1: it covers 8 units at
    // 0.05 and the whole 480 at 3.0, reached 0.8 s into the 1.6 s loop.
    auto sweep = std::make_shared<engine::AnimationClip>("Sweep", kBarSeconds, true);
    sweep->Scale("Pin", 0, {kBarLow, 1, 1})
        .Scale("Pin", kBarSeconds / 2, {kBarHigh, 1, 1})
        .Scale("Pin", kBarSeconds, {kBarLow, 1, 1});
    auto c = std::make_shared<engine::AnimatorController>();
    c->AddState("Sweep", sweep);
    return c;
}

}  // namespace

// Fills in fields of both managers as it goes. The result holds plain pointers, valid only while
// the scene's objects exist.
PracticeInterface BuildPracticeInterface(engine::World& world, GamePlayManager& ui, ActivityManager& activities) {
    PracticeInterface out;
    engine::Canvas& canvas = engine::UiFactory::CreateCanvas(world, "PracticeInterface", kPracticeCanvasOrder);
    GameObject& root = canvas.gameObject();
    out.root = &root;
    ui.controller = root;

    UiRect& panel = Anchored(root, "ActivityPanel", Vec2(0.5f, 1), Vec2(0.5f, 1), Vec2(0, -kEdge - 130), Vec2(760, 64));
    Fill(panel.gameObject(), Sprite::RoundedRect("activity_panel", theme::kPanelRadius), theme::kPanel.WithAlpha(0.88f))
        .raycastTarget = false;
    ui.activityPanel = panel.gameObject();
    ui.activityText =
        Label(panel.gameObject(), "ActivityText", "", Vec2(0), Vec2(720, 44), theme::kBodyFontSize, theme::kText, true);

    // Both banners share one position; the warning is made second and so covers the praise if both
    // are up.
    ui.cheerBG = Banner(root, "CheerBG", theme::kAccent, 60);
    ui.warnBG = Banner(root, "WarnBG", theme::kDanger, 60);
    ui.cheerText = {"WELL DONE!", "GREAT JOB!", "SUPERB!", "FANTASTIC!", "BRILLIANT!"};

    UiRect& coins =
        Anchored(root, "CoinsAdding", Vec2(1, 1), Vec2(1, 1), Vec2(-kEdge - 60, -kEdge - 74), Vec2(120, 48));
    Disc(coins.gameObject(), "Coin", Vec2(-34, 0), 34, theme::kGold);
    Label(coins.gameObject(), "Text", "+1", Vec2(22, 0), Vec2(70, 40), theme::kHeadingFontSize, theme::kGold, true);
    coins.gameObject().AddComponent<DisableIt>().timeToDisable = kCoinPopSeconds;
    coins.gameObject().SetActive(false);
    ui.coinsAdding = coins.gameObject();

    // A full-screen holder lets the joystick and its hint be switched together through
    // `runningControls`, while GamePlayManager gets the joystick base alone.
    GameObject& running = FullScreen(root, "RunningControls").gameObject();
    ui.joystick = Joystick(running);
    running.SetActive(false);
    out.runningControls = &running;

    PauseMenu(root, ui);
    // Made after the pause button, so it lies over it when shown.
    out.practiceComplete = &CompletePanel(root, activities);
    activities.practiceComplete = out.practiceComplete;
    return out;
}

// The bar, its pin and the tap button share one panel, so they are shown or hidden as one. No tap
// is judged here: `winning` only sets colours and labels, so the caller must judge by the same
// zone.
TimingBarControls BuildTimingBar(GameObject& canvas, const char* name, BarZone winning) {
    TimingBarControls out;
    GameObject& panel = FullScreen(canvas, name).gameObject();
    out.panel = &panel;
    UiRect& bar = Anchored(panel, "MovingBar", Vec2(0.5f, 0), Vec2(0.5f, 0), Vec2(-90, 70), kBarSize);
    // Each zone gets 160 of the 480 units. The centres lie at -160, 0 and 160 from the middle of
    // the bar, and each zone is drawn 156 wide to leave a gap of 4.
    const float third = kBarSize.x / 3;
    for (int i = 0; i < 3; ++i) {
        Image& zone =
            engine::UiFactory::CreateImage(bar.gameObject(), "Zone" + std::to_string(i),
                                           Vec2(third * (static_cast<float>(i) - 1), 0), Vec2(third - 4, kBarSize.y));
        zone.sprite = Sprite::RoundedRect("bar_zone", 6);
        // Relies on BarZone's values running from 0 in left to right order.
        const bool wins = static_cast<int>(winning) == i;
        zone.color = wins ? kWinningZone : kMissZone;
        zone.raycastTarget = false;
        // Named as well as coloured, for players who cannot tell the colours apart.
        Label(zone.gameObject(), "Mark", wins ? "TAP" : "MISS", Vec2(0), Vec2(third - 16, kBarSize.y - 8),
              theme::kSmallFontSize, theme::kText, true)
            .raycastTarget = false;
    }
    // Anchored and pivoted at the left end, so scaling x stretches the pin to the right only. Its
    // tip enters the second zone at scale 1 and the third at scale 2. Made after the zones, so it
    // is drawn over them.
    UiRect& pin = Anchored(bar.gameObject(), "Pin", Vec2(0, 0.5f), Vec2(0, 0.5f), Vec2(0), Vec2(third, 14));
    Fill(pin.gameObject(), Sprite::RoundedRect("bar_pin", 7), theme::kGold).raycastTarget = false;
    auto& animator = bar.gameObject().AddComponent<engine::Animator>();
    animator.SetController(BarSweep());
    animator.SetUpdateMode(engine::Animated::UpdateMode::Unscaled);
    out.bar = &bar.gameObject();
    out.pin = &pin.gameObject();
    // The bar spans -330 to 150 from the centre line and this button 170 to 350, which leaves 20
    // units between them; both are centred 90 units above the bottom.
    UiRect& holder = Anchored(panel, "TapHolder", Vec2(0.5f, 0), Vec2(0.5f, 0), Vec2(260, 48), Vec2(180, 84));
    out.tap = &TextButton(holder.gameObject(), "TapButton", "TAP", Vec2(0), Vec2(180, 84));
    panel.SetActive(false);
    return out;
}

// The hint has a switch of its own: activating the panel leaves it off until it is activated as
// well.
AimingControls BuildAimingSurface(GameObject& canvas) {
    AimingControls out;
    GameObject& panel = FullScreen(canvas, "AimingSurface").gameObject();
    panel.transform().SetAsFirstSibling();  // under the pause button and the banners
    // Fully transparent but still an image, so a tap anywhere on the screen has something to land
    // on.
    Fill(panel, Sprite::Box("aiming_surface"), Color::Hex(0x000000, 0.0f));
    UiRect& hint = Anchored(panel, "SwipingTutorialImage", Vec2(0.5f), Vec2(0.5f), Vec2(0, -240), Vec2(720, 70));
    Fill(hint.gameObject(), Sprite::RoundedRect("hint", theme::kPanelRadius), theme::kGold.WithAlpha(0.92f))
        .raycastTarget = false;
    Label(hint.gameObject(), "Text", "TAP THE STUMPS TO AIM YOUR BALL", Vec2(0), Vec2(680, 50), theme::kBodyFontSize,
          theme::kBackdrop, true);
    hint.gameObject().SetActive(false);
    out.hint = &hint.gameObject();
    panel.SetActive(false);
    out.panel = &panel;
    return out;
}

}  // namespace scenes::activity
