#pragma once
// Pieces shared by the hub's screens: buttons bound to a component's handler, the top
// bar with the coin balance, and the on/off switches of the pause and settings screens.
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "game/ui/SwitchImages.h"

class TopBarManager;

namespace scenes::menu {

// Calls handler on `target` at every click, while the component lives.
template <typename C>
engine::Button& Bind(engine::Button& button, C& target, void (C::*handler)()) {
    engine::Ref<C> self(target);
    button.onClick.AddListener([self, handler] {
        if (self) (self.get()->*handler)();
    });
    return button;
}

// The coin balance (top right) with a store "+" and, when `settings`, a settings
// button; buttons are named prefix + "Store" and prefix + "Settings".
TopBarManager& BuildTopBar(engine::GameObject& screen, const std::string& prefix, bool settings = true);

// A labelled on/off switch with its drawn icon: a click calls pressed(!isOn) with the face it
// shows now. Its button is named `name`.
SwitchImages SwitchRow(engine::GameObject& parent, const std::string& name, const std::string& label,
                       std::string_view icon, engine::Vec2 centre, float width, std::function<void(bool)> pressed);
// Where a row's label goes after its icon, `width` being the row's: centre x and width of
// the label's box, for rows built beside the switches (the language, the name).
inline constexpr float kRowIconSize = 36;
float RowLabelLeft(float width);

// A card of `size` on a full-screen scrim, centred.
engine::GameObject& PopupCard(engine::GameObject& screen, engine::Vec2 size);

}  // namespace scenes::menu
