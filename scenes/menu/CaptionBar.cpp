/*
 * Builds a dark panel with an empty caption line inside an outer holder, and gives both to a
 * Captions component. The holder stays active while the panel starts hidden, which is why the
 * components sit on the holder: switching the panel off doesn't switch them off.
 */
#include "scenes/menu/CaptionBar.h"

#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/menus/FocusPause.h"
#include "game/ui/AccessibilityStart.h"
#include "game/ui/Captions.h"
#include "scenes/menu/MenuWidgets.h"

namespace scenes::menu {

using engine::Vec2;
namespace theme = engine::theme;

void BuildCaptionBar(engine::GameObject& root) {
    // Above the stance slider, the loft meter and the runs meter, clear of the joystick; near-black under
    // white text, whatever the picture behind.
    engine::UiRect& holder = Anchored(root, "Captions", Vec2(0.5f, 0), Vec2(0.5f, 0), Vec2(0, 120), Vec2(680, 52));
    engine::GameObject& panel =
        Anchored(holder.gameObject(), "CaptionPanel", Vec2(0.5f), Vec2(0.5f), Vec2(0), Vec2(680, 52)).gameObject();
    // Neither the panel nor its text takes touches, so a caption doesn't block the controls it
    // lies over.
    Fill(panel, engine::Sprite::RoundedRect("caption", theme::kButtonRadius),
         engine::Color::Hex(0x101010).WithAlpha(0.85f))
        .raycastTarget = false;
    engine::Text& line = Label(panel, "CaptionText", "", Vec2(0), Vec2(650, 40), theme::kSmallFontSize,
                               engine::Color::Hex(0xFFFFFF), true);
    line.raycastTarget = false;
    // Lets a long caption be fitted to the 650 by 40 box by its text size.
    line.bestFit = true;
    panel.SetActive(false);
    holder.gameObject().AddComponent<AccessibilityStart>();
    holder.gameObject().AddComponent<FocusPause>();
    Captions& captions = holder.gameObject().AddComponent<Captions>();
    captions.panel = &panel;
    captions.line = &line;
}

}  // namespace scenes::menu
