/*
 * Draws the coin balance as a rounded bar pinned to its parent's top right corner, and gives its
 * text to a TopBarManager.
 */
#include "scenes/menu/CoinBar.h"

#include "engine/ui/Theme.h"
#include "game/ui/TopBarManager.h"
#include "scenes/menu/MenuWidgets.h"

namespace scenes::menu {

using engine::Sprite;
using engine::Vec2;
namespace theme = engine::theme;

TopBarManager& BuildCoinBar(engine::GameObject& parent, Vec2 offset) {
    constexpr Vec2 kSize{210, 56};
    engine::GameObject& bar = Anchored(parent, "TopBar", Vec2(1, 1), Vec2(1, 1), offset, kSize).gameObject();
    Fill(bar, Sprite::RoundedRect("coin_bar", kSize.y / 2), theme::kPanelRaised).raycastTarget = false;
    // The coin and its rim share a centre 30 units in from the bar's left end: -105 + 30 = -75.
    Disc(bar, "Coin", Vec2(-kSize.x / 2 + 30, 0), 38, theme::kGold);
    Ring(bar, "CoinRim", Vec2(-kSize.x / 2 + 30, 0), 30, 3, theme::kGoldDeep);
    TopBarManager& top = bar.AddComponent<TopBarManager>();
    top.totalCashText =
        &Label(bar, "TotalCash", "0", Vec2(22, 0), Vec2(130, 40), theme::kBodyFontSize, theme::kText, true);
    // Must follow the assignment of totalCashText, the text that shows the balance.
    top.SetCash();
    return top;
}

}  // namespace scenes::menu
