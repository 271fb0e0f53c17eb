/*
 * Builds the warning that progress cannot be saved, as a hidden banner inside a holder of the same
 * size. UnsavedChangesNotice is given the banner to show or hide.
 */
#include "scenes/menu/SaveNotice.h"

#include "engine/ui/Sprite.h"
#include "game/ui/UnsavedChangesNotice.h"
#include "scenes/menu/MenuWidgets.h"

namespace scenes::menu {

using engine::Vec2;
namespace theme = engine::theme;

void BuildSaveNotice(engine::GameObject& root) {
    // Along the bottom edge, between the stance slider and the joystick.
    engine::UiRect& holder = Anchored(root, "SaveNotice", Vec2(0.5f, 0), Vec2(0.5f, 0), Vec2(0, 16), Vec2(640, 48));
    engine::GameObject& banner =
        Anchored(holder.gameObject(), "Banner", Vec2(0.5f), Vec2(0.5f), Vec2(0), Vec2(640, 48)).gameObject();
    // Neither the box nor the message takes raycasts, so controls under the banner still get their
    // presses.
    Fill(banner, engine::Sprite::RoundedRect("notice", theme::kButtonRadius), theme::kDanger.WithAlpha(0.92f))
        .raycastTarget = false;
    Label(banner, "Message", "YOUR PROGRESS CANNOT BE SAVED: CHANGES WILL NOT BE KEPT", Vec2(0), Vec2(600, 32),
          theme::kSmallFontSize, theme::kText, true)
        .raycastTarget = false;
    banner.SetActive(false);
    // The component goes on the holder, which stays active; on the banner it would be deactivated
    // along with it.
    holder.gameObject().AddComponent<UnsavedChangesNotice>().banner = &banner;
}

}  // namespace scenes::menu
