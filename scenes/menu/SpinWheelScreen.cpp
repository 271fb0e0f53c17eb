/*
 * Builds the prize wheel, its controls and the prize dialog, then wires them to a
 * SpinningWheelController added to the screen. Slices, pictures and amounts come from the
 * controller's own prize table, so the drawn order follows the rows the controller works with. The
 * turning part is a separate child of the face, while bulbs and pointer belong to the face itself
 * and stay still when the wheel rotates. Button presses reach the controller through guarded
 * callbacks, and the builder is registered as a template to be run by name.
 */
#include "scenes/menu/SpinWheelScreen.h"

#include <cmath>
#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/ui/UiFactory.h"
#include "game/economy/BulbLights.h"
#include "game/economy/SpinningWheelController.h"
#include "scenes/menu/Icons.h"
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

// Sine gives x and cosine gives y, the reverse of the usual polar form, because the angle starts
// at the top and grows clockwise. For 0 degrees the result is (0, radius), and for 90 degrees it
// is (radius, 0).
Vec2 Around(float clockwiseDegrees, float radius) {
    const float a = clockwiseDegrees * kPi / 180;
    return Vec2(radius * std::sin(a), radius * std::cos(a));
}

template <class F>
std::function<void()> On(SpinningWheelController& wheel, F call) {
    // The callback carries a Ref and tests it at each press, so a press that finds the Ref empty
    // does nothing instead of calling through a dead controller.
    Ref<SpinningWheelController> target(wheel);
    return [target, call] {
        if (target) call(*target);
    };
}

}  // namespace

// Anything unmatched falls through to the coin icon, which is also how "Coins" itself is handled.
// The views returned point at string literals, so they stay valid for the whole run.
std::string_view PrizeIcon(std::string_view rewardType) {
    if (rewardType == "Keys") return "keys";
    if (rewardType == "Plane") return "plane";
    if (rewardType == "HoverBoard") return "car";
    return "coins";
}

std::string PrizeAmount(const SpinningWheelController::Prize& prize) {
    const std::string n = std::to_string(prize.reward);
    // Comparing through string_view compares the characters, even where the reward type is held as
    // a C string. A reward of 50 coins reads "50", while 2 keys read "x2".
    return std::string_view(prize.rewardType) == "Coins" ? n : "x" + n;
}

namespace {

GameObject& BuildWheel(GameObject& parent) {
    Disc(parent, "Rim", Vec2(0, -10), kWheelSize + 50, Color::Hex(0x5a3a10));
    GameObject& wheel = UiFactory::CreateRect(parent, "Wheel", Vec2(0, -10), Vec2(kWheelSize)).gameObject();
    const auto& prizes = SpinningWheelController::Prizes();
    for (int k = 0; k < static_cast<int>(prizes.size()); ++k) {
        Image& slice = UiFactory::CreateImage(wheel, "Segment" + std::to_string(k), Vec2(0), Vec2(kWheelSize));
        slice.sprite = Sprite::Circle("wheel-segment");
        // The colour list has six entries, and the sixth-of-a-circle fill and the 60 degree steps
        // below rest on the same count. A prize table of another length needs all of these changed
        // together.
        slice.color = kSegmentColours[k];
        slice.type = engine::ImageType::Filled;
        slice.fillMethod = engine::FillMethod::Radial360;
        slice.fillOrigin = engine::fill_origin::Radial360Top;
        slice.fillClockwise = true;
        // Unturned, the slice covers 0 to 60 degrees clockwise from the top. For k = 2 the turn
        // below is 30 - 120 = -90, which moves it to 90 to 150 degrees, centred on 120 as segment
        // 2 requires.
        slice.fillAmount = 1.0f / 6;
        slice.raycastTarget = false;
        // The fill runs clockwise from the top: turned back by half a segment less its place.
        slice.transform().SetLocalEulerAngles({0, 0, 30.0f - k * 60.0f});
        // Each segment shows its prize as a picture with the amount under it, both turned to
        // read from the rim.
        const SpinningWheelController::Prize& prize = prizes[static_cast<size_t>(k)];
        // The cell sits at 0.3 of the wheel size, a radius of 132, between hub and rim. For k = 1
        // that is about (114, 66), and the matching -60 degree turn points the cell's top
        // outwards.
        GameObject& cell = UiFactory::CreateRect(wheel, "Prize" + std::to_string(k),
                                                 Around(k * 60.0f, kWheelSize * 0.3f), Vec2(120, 130))
                               .gameObject();
        cell.transform().SetLocalEulerAngles({0, 0, -k * 60.0f});
        icons::Place(cell, PrizeIcon(prize.rewardType), Vec2(0, 22), 62);
        Label(cell, "Amount", PrizeAmount(prize), Vec2(0, -34), Vec2(72, 30), theme::kBodyFontSize, theme::kText, true);
    }
    Disc(wheel, "Hub", Vec2(0), 70, Color::Hex(0xf6f4ec));
    return wheel;
}

GameObject& BuildSpinWheel(engine::World& world) {
    GameObject* root = world.Find("MenuRoot");
    // Without a "MenuRoot" the screen is created directly in the world, so the template still
    // yields an object.
    GameObject& screen = root ? FullScreen(*root, "SpinWheel").gameObject() : world.CreateObject("SpinWheel");
    Fill(screen, Sprite::Box("scrim"), Color::Hex(0x000000, 0.8f));
    Label(screen, "Title", "SPIN THE WHEEL", Vec2(0, 320), Vec2(700, 56), theme::kTitleFontSize, theme::kGold, true);

    GameObject& face = UiFactory::CreateRect(screen, "WheelFace", Vec2(-120, 0), Vec2(kWheelSize + 60)).gameObject();
    GameObject& wheel = BuildWheel(face);
    BulbLights& lights = face.AddComponent<BulbLights>();
    // Eighteen bulbs stand 20 degrees apart at radius 234, beyond the wheel's 220 and within the
    // rim's 245. The added (0, -10) matches the offset of wheel and rim, and the three must move
    // together to stay concentric.
    for (int i = 0; i < kBulbs; ++i)
        lights.bulbs.push_back(
            &Disc(face, "Bulb", Around(i * 360.0f / kBulbs, kWheelSize / 2 + 14) + Vec2(0, -10), 16, lights.dim));
    // The pointer: a diamond whose lower point reaches into the wheel at the top.
    Image& pointer = UiFactory::CreateImage(face, "Pointer", Vec2(0, kWheelSize / 2 + 4), Vec2(34));
    pointer.sprite = Sprite::Box("pointer");
    pointer.color = Color::Hex(0xffffff);
    pointer.raycastTarget = false;
    // Turned by 45 degrees, the 34 unit square reaches about 24 units below its centre at y 224.
    // Its tip is then near y 200, some 10 units inside the wheel, whose top edge is at 210.
    pointer.transform().SetLocalEulerAngles({0, 0, 45});
    Disc(face, "PointerPin", Vec2(0, kWheelSize / 2 + 12), 14, theme::kDanger);

    SpinningWheelController& c = screen.AddComponent<SpinningWheelController>();
    c.spinningWheel = &wheel;
    c.Bulbanimation = lights;
    // The controller already holds the lights, so it can enable them later; until then the bulbs
    // keep the dim colour they were built with.
    lights.SetEnabled(false);

    GameObject& side = UiFactory::CreateRect(screen, "Controls", Vec2(400, 0), Vec2(320, 500)).gameObject();
    // White while a spin may be taken (the wheel's own rule), dimmed by its overlay when not.
    Button& spin = TextButton(side, "SpinButton", "SPIN", Vec2(0, 80), Vec2(240, 90), Color(1, 1, 1, 1));
    engine::Text& spinText = *spin.gameObject().GetComponentInChildren<engine::Text>();
    spinText.color = theme::kAccentPressed;
    // The caption keeps to the middle, clear of the spins badge on the button's corner.
    spinText.rectTransform()->SetSizeDelta(Vec2(150, 56));
    Image& lock = UiFactory::CreateImage(spin.gameObject(), "Locked", Vec2(0), Vec2(240, 90));
    lock.sprite = Sprite::RoundedRect("button", theme::kButtonRadius);
    lock.color = Color::Hex(0x000000, 0.5f);
    lock.raycastTarget = false;
    // First place among the children puts the overlay ahead of the caption, so it darkens the
    // button's face and not the word on it.
    lock.transform().SetAsFirstSibling();
    spin.onClick.AddListener(On(c, [](SpinningWheelController& w) { w.Spin(); }));
    c.spinBtn = &spin.gameObject();

    GameObject& badge = UiFactory::CreateRect(side, "RemainingSpins", Vec2(110, 120), Vec2(54)).gameObject();
    Disc(badge, "Badge", Vec2(0), 54, theme::kDanger);
    c.RemaininSpins = &Label(badge, "Count", "0", Vec2(0), Vec2(40, 36), theme::kBodyFontSize, theme::kText, true);
    c.RemainingSpins = &badge;

    Button& watch = TextButton(side, "WatchVideoButton", "WATCH VIDEO", Vec2(0, -30), Vec2(260, 80), theme::kInfo);
    GameObject& ad = Label(watch.gameObject(), "AdLabel", "AD", Vec2(110, 30), Vec2(40, 24), theme::kSmallFontSize,
                           theme::kGold, true)
                         .gameObject();
    c.adLable = &ad;
    watch.onClick.AddListener(On(c, [](SpinningWheelController& w) { w.WatchVideoAdsClicked(); }));
    c.watchAdbtn = watch;
    // The advert button and the countdown both start hidden, and the controller has a reference to
    // each. The "20:00" below is only the text the label is built with.
    watch.gameObject().SetActive(false);
    c.countdownText = &Label(side, "NextSpinIn", "20:00", Vec2(0, -110), Vec2(260, 50), theme::kHeadingFontSize,
                             theme::kTextMuted, true);
    c.countdownText->gameObject().SetActive(false);

    GameObject& backSlot =
        Anchored(screen, "BackSlot", Vec2(0, 1), Vec2(0, 1), Vec2(20, -14), Vec2(160, 56)).gameObject();
    Button& back = icons::Adorn(
        TextButton(backSlot, "WheelBackButton", "CLOSE", Vec2(0), Vec2(160, 56), theme::kPanelRaised), "close");
    back.onClick.AddListener(On(c, [](SpinningWheelController& w) { w.BackBtn(); }));
    c.backBtn = back;

    GameObject& dialog = UiFactory::CreatePanel(screen, "PrizeDialog", Vec2(0), Vec2(520, 360)).gameObject();
    Label(dialog, "Heading", "YOU WON", Vec2(0, 130), Vec2(400, 50), theme::kHeadingFontSize, theme::kGold, true);
    c.rewardImage = &UiFactory::CreateImage(dialog, "RewardImage", Vec2(0, 30), Vec2(110));
    c.rewardImage->color = theme::kGold;
    c.rewardImage->raycastTarget = false;
    // The sprites go through the same PrizeIcon mapping as the segments, so the dialog pictures a
    // prize as the wheel does. Their order is Coins, Keys, Plane, HoverBoard, and code that picks
    // by index depends on it.
    c.rewardImages = {icons::Sprite(PrizeIcon("Coins")), icons::Sprite(PrizeIcon("Keys")),
                      icons::Sprite(PrizeIcon("Plane")), icons::Sprite(PrizeIcon("HoverBoard"))};
    c.rewardText =
        &Label(dialog, "RewardText", "", Vec2(0, -60), Vec2(440, 50), theme::kHeadingFontSize, theme::kText, true);
    Button& ok = TextButton(dialog, "PrizeOkButton", "OK", Vec2(0, -135), Vec2(180, 60));
    ok.onClick.AddListener(On(c, [](SpinningWheelController& w) { w.CloseDialogueBox(); }));
    c.dialogueBox = &dialog;
    return screen;
}

}  // namespace

// The builder cannot be found by name until this has run, so registration must come before the
// first request for "SpinWheel".
void RegisterSpinWheelTemplate() { engine::Templates::Register("SpinWheel", BuildSpinWheel); }

}  // namespace scenes::menu
