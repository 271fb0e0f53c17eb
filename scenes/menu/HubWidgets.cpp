/*
 * Holds the building blocks the hub's screens share: the coin bar with its store and settings
 * buttons, an on/off switch row, and a popup card. The builders only lay out objects and connect
 * presses; the state lives elsewhere, in TopBarManager for the bar and with the caller for a
 * switch. What they return is the caller's handle for filling in or updating the result.
 */
#include "scenes/menu/HubWidgets.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Theme.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiRect.h"
#include "game/ui/TopBarManager.h"
#include "scenes/menu/Icons.h"
#include "scenes/menu/MenuWidgets.h"

namespace scenes::menu {

using engine::Color;
using engine::GameObject;
using engine::Sprite;
using engine::Vec2;
namespace theme = engine::theme;

namespace {
constexpr float kEdge = 20;
constexpr Color kBarPanel = Color::Hex(0x0b1426, 0.85f);
constexpr Vec2 kSwitchSize{132, 52};
}  // namespace

// The prefix goes into the names of the bar and its buttons, so bars on different screens can be
// told apart. Without settings no gear is built and settingsButton is left unassigned.
TopBarManager& BuildTopBar(GameObject& screen, const std::string& prefix, bool settings) {
    // Makes room for the gear in the corner. The gear is 8 narrower than kIconButtonSize, so the
    // gap between it and the bar is 12 + 8 = 20, the same as the edge margin.
    const float right = settings ? -kEdge - theme::kIconButtonSize - 12 : -kEdge;
    engine::UiRect& bar =
        Anchored(screen, prefix + "TopBar", Vec2(1, 1), Vec2(1, 1), Vec2(right, -kEdge), Vec2(250, 64));
    Fill(bar.gameObject(), Sprite::RoundedRect("pill", 32), kBarPanel);
    icons::Place(bar.gameObject(), "coins", Vec2(-90, 0), 44, theme::kGold);
    engine::Text& cash =
        Label(bar.gameObject(), "TotalCash", "0", Vec2(0, 0), Vec2(120, 44), theme::kBodyFontSize, theme::kText, true);
    // Right-aligned, so a longer amount grows towards the coin icon. The text box ends at 60 and
    // the store button starts at 94 - 24 = 70.
    cash.alignment = engine::TextAnchor::MiddleRight;
    TopBarManager& topBar = bar.gameObject().AddComponent<TopBarManager>();
    topBar.totalCashText = cash;
    engine::Button& store = TextButton(bar.gameObject(), prefix + "Store", "", Vec2(94, 0), Vec2(48, 48));
    icons::Place(store.gameObject(), "plus", Vec2(0), 30);
    Bind(store, topBar, &TopBarManager::StoreButtonPressed);
    if (settings) {
        engine::UiRect& gear = Anchored(screen, prefix + "Settings", Vec2(1, 1), Vec2(1, 1), Vec2(-kEdge, -kEdge),
                                        Vec2(theme::kIconButtonSize - 8));
        engine::Image& face =
            Fill(gear.gameObject(), Sprite::RoundedRect("icon_button", theme::kButtonRadius), theme::kPanelRaised);
        engine::Button& button = gear.gameObject().AddComponent<engine::Button>();
        button.targetGraphic = &face;
        icons::Place(gear.gameObject(), "settings", Vec2(0), 44);
        Bind(button, topBar, &TopBarManager::SettingsButtonPressed);
        topBar.settingsButton = &gear.gameObject();
    }
    return topBar;
}

// The icon's right edge plus a gap of 8, measured from the row's centre.
float RowLabelLeft(float width) { return -width / 2 + kRowIconSize + 8; }

// The switch never flips itself: a press reports the wanted state to the callback, and the owner
// shows it through the returned images. Both images are left active here, so the owner must also
// set the first state. The callback must not be empty, since calling an empty std::function
// throws.
SwitchImages SwitchRow(GameObject& parent, const std::string& name, const std::string& label, std::string_view icon,
                       Vec2 centre, float width, std::function<void(bool)> pressed) {
    engine::UiRect& row = engine::UiFactory::CreateRect(parent, name + "Row", centre, Vec2(width, kSwitchSize.y));
    icons::Place(row.gameObject(), icon, Vec2(-width / 2 + kRowIconSize / 2, 0), kRowIconSize);
    // The label runs from beside the icon to a margin short of the switch.
    const float labelLeft = RowLabelLeft(width), labelRight = width / 2 - kSwitchSize.x - 12;
    Label(row.gameObject(), "Label", label, Vec2((labelLeft + labelRight) / 2, 0), Vec2(labelRight - labelLeft, 40),
          theme::kBodyFontSize, theme::kText, true)
        .alignment = engine::TextAnchor::MiddleLeft;
    // In a row 500 wide, the switch is centred at 250 - 66 = 184 and covers 118 to 250, while the
    // label stops at 106. The row must be wider than the icon plus 152, or no width is left for
    // the label.
    engine::UiRect& knob =
        engine::UiFactory::CreateRect(row.gameObject(), name, Vec2(width / 2 - kSwitchSize.x / 2, 0), kSwitchSize);
    engine::Image& face =
        Fill(knob.gameObject(), Sprite::RoundedRect("switch", kSwitchSize.y / 2), theme::kSliderTrack);
    engine::Button& button = knob.gameObject().AddComponent<engine::Button>();
    button.targetGraphic = &face;
    SwitchImages images;
    GameObject& on = engine::UiFactory::CreateRect(knob.gameObject(), "On", Vec2(0), kSwitchSize).gameObject();
    // The On and Off faces cover the object that holds the Button, so they must let presses
    // through to it.
    Fill(on, Sprite::RoundedRect("switch", kSwitchSize.y / 2), theme::kAccent).raycastTarget = false;
    // The disc is centred at 66 - 26 = 40 and is 40 across, which leaves 6 to the right end, as
    // above and below it. Off mirrors this on the left.
    Disc(on, "Knob", Vec2(kSwitchSize.x / 2 - 26, 0), 40, theme::kText);
    Label(on, "Text", "ON", Vec2(-20, 0), Vec2(60, 30), theme::kSmallFontSize, theme::kText, true);
    GameObject& off = engine::UiFactory::CreateRect(knob.gameObject(), "Off", Vec2(0), kSwitchSize).gameObject();
    Fill(off, Sprite::RoundedRect("switch", kSwitchSize.y / 2), theme::kButtonDisabled).raycastTarget = false;
    Disc(off, "Knob", Vec2(-kSwitchSize.x / 2 + 26, 0), 40, theme::kTextMuted);
    Label(off, "Text", "OFF", Vec2(20, 0), Vec2(60, 30), theme::kSmallFontSize, theme::kTextMuted, true);
    images.on = on;
    images.off = off;
    engine::Ref<GameObject> onRef(on);
    button.onClick.AddListener([onRef, pressed = std::move(pressed)] {
        // The current state is read from the On image at the press, so it stays right even if
        // other code changed the switch meanwhile.
        if (onRef) pressed(!onRef->activeSelf());
    });
    return images;
}

// The scrim goes on the screen itself and the card is its child. The card is returned, so contents
// placed on it move with it.
GameObject& PopupCard(GameObject& screen, Vec2 size) {
    Fill(screen, Sprite::Box("scrim"), theme::kScrim);
    return engine::UiFactory::CreatePanel(screen, "Panel", Vec2(0), size).gameObject();
}

}  // namespace scenes::menu
