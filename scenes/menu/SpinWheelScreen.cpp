/*
 * Builds the prize wheel screen and wires it to a SpinningWheelController. BuildWheel makes the
 * turning part from the controller's own prize table, so a segment and its label come from the
 * same row; BuildSpinWheel adds the fixed parts around it, the controls and the prize dialog, and
 * stores them in the controller's fields. Clicks return to the controller through callbacks made
 * by On. Angles are given clockwise from the top and turned into positions by Around, whereas the
 * engine's z rotation is positive anticlockwise, hence the minus signs on rotations.
 */
#include "scenes/menu/SpinWheelScreen.h"

#include <cmath>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/ui/UiFactory.h"
#include "game/economy/BulbLights.h"
#include "game/economy/SpinningWheelController.h"
#include "scenes/menu/MenuWidgets.h"

namespace scenes::menu {
namespace {

using engine::Button;
using engine::Color;
using engine::GameObject;
using engine::Image;
using engine::Ref;
using engine::Sprite;
using engine::UiFactory;
using engine::Vec2;
namespace theme = engine::theme;

constexpr float kWheelSize = 440;
constexpr int kBulbs = 18;
constexpr float kPi = 3.14159265f;
// Segment k (a row of the prize table) is centred k * 60 degrees clockwise from the
// pointer at the top, so a wheel turned k * 60 degrees anticlockwise brings it there.
const Color kSegmentColours[] = {Color::Hex(0x3a8dde), Color::Hex(0xd64541), Color::Hex(0x2e9e4f),
                                 Color::Hex(0x9b59d0), Color::Hex(0xef6c00), Color::Hex(0xf2b632)};

// Sine gives x and cosine gives y, the reverse of the usual order, because the angle starts at the
// top and runs clockwise: 0 degrees gives (0, radius) and 90 gives (radius, 0).
Vec2 Around(float clockwiseDegrees, float radius) {
    const float a = clockwiseDegrees * kPi / 180;
    return Vec2(radius * std::sin(a), radius * std::cos(a));
}

// Wraps a call on the controller as a click handler. The handler keeps a Ref and not the plain
// reference, so a click after the controller is gone does nothing.
template <class F>
std::function<void()> On(SpinningWheelController& wheel, F call) {
    Ref<SpinningWheelController> target(wheel);
    return [target, call] {
        if (target) call(*target);
    };
}

GameObject& BuildWheel(GameObject& parent) {
    // The rim belongs to the parent and stays still. What is created under `wheel` below, namely
    // segments, labels and hub, turns with it.
    Disc(parent, "Rim", Vec2(0, -10), kWheelSize + 50, Color::Hex(0x5a3a10));
    GameObject& wheel = UiFactory::CreateRect(parent, "Wheel", Vec2(0, -10), Vec2(kWheelSize)).gameObject();
    const auto& prizes = SpinningWheelController::Prizes();
    // The table must have six rows: the colour array has six entries and is indexed by k without a
    // check, and the 1/6 fill and 60 degree steps close the circle only with six.
    for (int k = 0; k < static_cast<int>(prizes.size()); ++k) {
        Image& slice = UiFactory::CreateImage(wheel, "Segment" + std::to_string(k), Vec2(0), Vec2(kWheelSize));
        slice.sprite = Sprite::Circle("wheel-segment");
        slice.color = kSegmentColours[k];
        slice.type = engine::ImageType::Filled;
        slice.fillMethod = engine::FillMethod::Radial360;
        slice.fillOrigin = engine::fill_origin::Radial360Top;
        slice.fillClockwise = true;
        // A sixth of the circle covers 0 to 60 degrees clockwise. Turning it by 30 - k * 60
        // centres it on its place: for k = 2 that is -90, so the slice covers 90 to 150, centred
        // on 120.
        slice.fillAmount = 1.0f / 6;
        slice.raycastTarget = false;
        // The fill runs clockwise from the top: turned back by half a segment less its place.
        slice.transform().SetLocalEulerAngles({0, 0, 30.0f - k * 60.0f});
        engine::Text& name =
            Label(wheel, "Prize" + std::to_string(k), prizes[static_cast<size_t>(k)].rewardName,
                  Around(k * 60.0f, kWheelSize * 0.32f), Vec2(150, 34), theme::kSmallFontSize, theme::kText, true);
        // Tilts the label along with its segment, so that it reads upright at the pointer: for k =
        // 2 the label's -120 and the wheel's +120 cancel out.
        name.transform().SetLocalEulerAngles({0, 0, -k * 60.0f});
    }
    Disc(wheel, "Hub", Vec2(0), 70, Color::Hex(0xf6f4ec));
    return wheel;
}

GameObject& BuildSpinWheel(engine::World& world) {
    GameObject* root = world.Find("MenuRoot");
    // Without a "MenuRoot" object the screen is created directly in the world, so building it does
    // not depend on the menu.
    GameObject& screen = root ? FullScreen(*root, "SpinWheel").gameObject() : world.CreateObject("SpinWheel");
    Fill(screen, Sprite::Box("scrim"), Color::Hex(0x000000, 0.8f));
    Label(screen, "Title", "SPIN THE WHEEL", Vec2(0, 320), Vec2(700, 56), theme::kTitleFontSize, theme::kGold, true);

    GameObject& face = UiFactory::CreateRect(screen, "WheelFace", Vec2(-120, 0), Vec2(kWheelSize + 60)).gameObject();
    GameObject& wheel = BuildWheel(face);
    BulbLights& lights = face.AddComponent<BulbLights>();
    // Eighteen bulbs stand 20 degrees apart at radius 234, between the wheel's edge at 220 and the
    // rim's at 245. The -10 matches the wheel's own offset within the face; without it the ring
    // would sit off centre.
    for (int i = 0; i < kBulbs; ++i)
        lights.bulbs.push_back(
            &Disc(face, "Bulb", Around(i * 360.0f / kBulbs, kWheelSize / 2 + 14) + Vec2(0, -10), 16, lights.dim));
    // The pointer: a diamond whose lower point reaches into the wheel at the top.
    Image& pointer = UiFactory::CreateImage(face, "Pointer", Vec2(0, kWheelSize / 2 + 4), Vec2(34));
    pointer.sprite = Sprite::Box("pointer");
    pointer.color = Color::Hex(0xffffff);
    pointer.raycastTarget = false;
    // Turned by 45 degrees, the 34 unit square reaches about 24 below its centre at 224, so its
    // tip is near 200, some ten units inside the wheel's top edge at 210.
    pointer.transform().SetLocalEulerAngles({0, 0, 45});
    Disc(face, "PointerPin", Vec2(0, kWheelSize / 2 + 12), 14, theme::kDanger);

    SpinningWheelController& c = screen.AddComponent<SpinningWheelController>();
    c.spinningWheel = &wheel;
    c.Bulbanimation = lights;
    // The bulb animation starts disabled; the controller holds it in Bulbanimation.
    lights.SetEnabled(false);

    GameObject& side = UiFactory::CreateRect(screen, "Controls", Vec2(400, 0), Vec2(320, 500)).gameObject();
    // White while a spin may be taken (the wheel's own rule), dimmed by its overlay when not.
    Button& spin = TextButton(side, "SpinButton", "SPIN", Vec2(0, 80), Vec2(240, 90), Color(1, 1, 1, 1));
    spin.gameObject().GetComponentInChildren<engine::Text>()->color = theme::kAccentPressed;
    Image& lock = UiFactory::CreateImage(spin.gameObject(), "Locked", Vec2(0), Vec2(240, 90));
    lock.sprite = Sprite::RoundedRect("button", theme::kButtonRadius);
    lock.color = Color::Hex(0x000000, 0.5f);
    lock.raycastTarget = false;
    // Moves the overlay before the label among the button's children, so the dimming falls on the
    // button's face and not on the word SPIN.
    lock.transform().SetAsFirstSibling();
    spin.onClick.AddListener(On(c, [](SpinningWheelController& w) { w.Spin(); }));
    c.spinBtn = &spin.gameObject();

    GameObject& badge = UiFactory::CreateRect(side, "RemainingSpins", Vec2(110, 120), Vec2(54)).gameObject();
    Disc(badge, "Badge", Vec2(0), 54, theme::kDanger);
    // Two fields differ by one letter: RemaininSpins is the number's text, RemainingSpins the
    // whole badge.
    c.RemaininSpins = &Label(badge, "Count", "0", Vec2(0), Vec2(40, 36), theme::kBodyFontSize, theme::kText, true);
    c.RemainingSpins = &badge;

    Button& watch = TextButton(side, "WatchVideoButton", "WATCH VIDEO", Vec2(0, -30), Vec2(260, 80), theme::kInfo);
    GameObject& ad = Label(watch.gameObject(), "AdLabel", "AD", Vec2(110, 30), Vec2(40, 24), theme::kSmallFontSize,
                           theme::kGold, true)
                         .gameObject();
    c.adLable = &ad;
    watch.onClick.AddListener(On(c, [](SpinningWheelController& w) { w.WatchVideoAdsClicked(); }));
    c.watchAdbtn = watch;
    // The video button and the countdown both start hidden, so a fresh screen offers SPIN alone.
    watch.gameObject().SetActive(false);
    c.countdownText = &Label(side, "NextSpinIn", "20:00", Vec2(0, -110), Vec2(260, 50), theme::kHeadingFontSize,
                             theme::kTextMuted, true);
    c.countdownText->gameObject().SetActive(false);

    Button& back = TextButton(screen, "WheelBackButton", "CLOSE", Vec2(-560, 318), Vec2(160, 56), theme::kPanelRaised);
    back.onClick.AddListener(On(c, [](SpinningWheelController& w) { w.BackBtn(); }));
    c.backBtn = back;

    GameObject& dialog = UiFactory::CreatePanel(screen, "PrizeDialog", Vec2(0), Vec2(520, 360)).gameObject();
    Label(dialog, "Heading", "YOU WON", Vec2(0, 130), Vec2(400, 50), theme::kHeadingFontSize, theme::kGold, true);
    c.rewardImage = &UiFactory::CreateImage(dialog, "RewardImage", Vec2(0, 30), Vec2(110));
    c.rewardImage->color = theme::kGold;
    // The interface font has Latin letters only: the prizes' pictures are words.
    c.rewardImages = {Sprite::Glyph("prize-coins", "$"), Sprite::Glyph("prize-keys", "KEY"),
                      Sprite::Glyph("prize-plane", "PLANE"), Sprite::Glyph("prize-cars", "CAR")};
    c.rewardText =
        &Label(dialog, "RewardText", "", Vec2(0, -60), Vec2(440, 50), theme::kHeadingFontSize, theme::kText, true);
    Button& ok = TextButton(dialog, "PrizeOkButton", "OK", Vec2(0, -135), Vec2(180, 60));
    ok.onClick.AddListener(On(c, [](SpinningWheelController& w) { w.CloseDialogueBox(); }));
    c.dialogueBox = &dialog;
    return screen;
}

}  // namespace

// Registers the builder function and not a finished screen, so this has to run before "SpinWheel"
// is first requested.
void RegisterSpinWheelTemplate() { engine::Templates::Register("SpinWheel", BuildSpinWheel); }

}  // namespace scenes::menu
