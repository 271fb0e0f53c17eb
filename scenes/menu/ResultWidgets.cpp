/*
 * Supplies the shared parts of the result screens: the card over its scrim, the button row,
 * picture symbols, the advert mark and the coin figure. A builder calls ResultCard first, which
 * hides the screen, and then adds the other parts to the card it returns. Nothing here shows the
 * screen again, so that is left to whoever opens it.
 */
#include "scenes/menu/ResultWidgets.h"

#include <algorithm>

#include "engine/ui/Button.h"
#include "engine/ui/Theme.h"
#include "engine/ui/UiFactory.h"
#include "scenes/menu/MenuWidgets.h"
#include "scenes/menu/ScreenTransitions.h"

namespace scenes::menu {

using engine::GameObject;
using engine::Sprite;
using engine::Vec2;
namespace theme = engine::theme;

namespace {
constexpr Vec2 kButtonSize{168, 62};
constexpr float kButtonGap = 14;
}  // namespace

GameObject& ResultCard(GameObject& screen, Vec2 size) {
    screen.SetActive(false);
    Fill(screen, Sprite::Box("scrim"), theme::kScrim);
    GameObject& card = engine::UiFactory::CreatePanel(screen, "Panel", Vec2(0), size).gameObject();
    PopIn(card);
    return card;
}

void ButtonRow(GameObject& parent, float y, const std::vector<RowButton>& buttons) {
    // Three buttons give 3 * 168 + 2 * 14 = 532, so the first centre is at -266 + 84 = -182 and
    // the next two are at 0 and 182.
    const float width =
        static_cast<float>(buttons.size()) * kButtonSize.x + static_cast<float>(buttons.size() - 1) * kButtonGap;
    float x = -width / 2 + kButtonSize.x / 2;
    for (const RowButton& b : buttons) {
        engine::Button& button = TextButton(parent, b.name, b.label, Vec2(x, y), kButtonSize, b.color);
        button.onClick.AddListener(b.onClick);
        x += kButtonSize.x + kButtonGap;
    }
}

GameObject& Symbol(GameObject& parent, const std::string& name, const char* utf8, Vec2 at, float size,
                   engine::Color color) {
    engine::Image& image = engine::UiFactory::CreateImage(parent, name, at, Vec2(size));
    image.sprite = Sprite::Glyph(name, utf8);
    image.color = color;
    image.raycastTarget = false;
    return image.gameObject();
}

void AdvertMark(GameObject& button, float buttonWidth, engine::Color color) {
    // A fifth of the width, at most 24: a button 168 wide gets 24 and one 100 wide gets 20. The
    // centre lies one full size in from the left edge, which leaves half a size of margin.
    const float size = std::min(24.0f, buttonWidth / 5);
    Symbol(button, "AdvertMark", "\u25B6", Vec2(-buttonWidth / 2 + size, 0), size, color);
}

engine::Text& CoinFigure(GameObject& parent, const std::string& name, Vec2 at, float fontSize) {
    // The group takes the suffixed name so that the label can carry `name` itself. The coin scales
    // with the font: at 50 the disc is 40 across and the rim 31.
    GameObject& group =
        engine::UiFactory::CreateRect(parent, name + "Group", at, Vec2(300, fontSize + 16)).gameObject();
    Disc(group, "Coin", Vec2(-90, 0), fontSize * 0.8f, theme::kGold);
    Ring(group, "CoinRim", Vec2(-90, 0), fontSize * 0.62f, 4, theme::kGoldDeep);
    return Label(group, name, "0", Vec2(30, 0), Vec2(200, fontSize + 8), fontSize, theme::kGold, true);
}

}  // namespace scenes::menu
