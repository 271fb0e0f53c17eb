/*
 * Builds the hidden gold frame and gives it to a MenuFocus component to drive. The component sits
 * on a separate holder that stays active, so hiding the frame does not switch off the code that
 * has to show it again.
 */
#include "scenes/menu/FocusFrame.h"

#include "engine/ui/Sprite.h"
#include "engine/ui/Theme.h"
#include "game/ui/MenuFocus.h"
#include "scenes/menu/MenuWidgets.h"

namespace scenes::menu {

using engine::Vec2;
namespace theme = engine::theme;

void BuildFocusFrame(engine::GameObject& root) {
    engine::GameObject& holder = Anchored(root, "MenuFocus", Vec2(0.5f), Vec2(0.5f), Vec2(0), Vec2(0)).gameObject();
    engine::UiRect& frame = Anchored(holder, "FocusFrame", Vec2(0.5f), Vec2(0.5f), Vec2(0), Vec2(100, 40));
    // Four gold bars along the edges: a frame that leaves the button itself as it is.
    constexpr float kBar = 4;
    const struct {
        const char* name;
        Vec2 min, max, size;
    } bars[] = {{"Top", {0, 1}, {1, 1}, {0, kBar}},
                {"Bottom", {0, 0}, {1, 0}, {0, kBar}},
                {"Left", {0, 0}, {0, 1}, {kBar, 0}},
                {"Right", {1, 0}, {1, 1}, {kBar, 0}}};
    for (const auto& bar : bars) {
        engine::UiRect& r = Anchored(frame.gameObject(), bar.name, Vec2(0.5f), Vec2(0.5f), Vec2(0), Vec2(0));
        // The anchors stretch a bar along its edge and the size gives only its thickness: on the
        // 100 by 40 frame, Top is 100 wide and 4 high, and it follows when the frame is resized.
        r.SetAnchors(bar.min, bar.max);
        r.SetSizeDelta(bar.size);
        // Without this the bars would catch presses meant for the button under them.
        Fill(r.gameObject(), engine::Sprite::Box("focus_bar"), theme::kGold).raycastTarget = false;
    }
    frame.gameObject().SetActive(false);
    holder.AddComponent<MenuFocus>().frame = frame;
}

}  // namespace scenes::menu
