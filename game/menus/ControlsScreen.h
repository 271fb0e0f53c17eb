#pragma once
// The controls and accessibility panel, opened from the settings: each action with its
// key and its controller button. Pressing a binding's button waits for the next key (or
// controller button) and binds it; one already in use by another action is swapped with
// it, and the message line says so. RESET CONTROLS puts every default back.
#include <array>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/config/InputBindings.h"

namespace engine {
class Text;
}

class ControlsScreen : public engine::Component {
public:
    struct Row {
        engine::Ref<engine::Text> key;  // the key's name on its button
        engine::Ref<engine::Text> pad;  // the controller button's
    };
    std::array<Row, InputBindings::kActions> rows;
    engine::Ref<engine::Text> message;
    engine::Ref<engine::Text> textSize;  // "TEXT SIZE 125 %"

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    // The names on the buttons, from the stored bindings.
    void Refresh();
    // Waits for the next key (pad: controller button) for `action`.
    void Listen(InputAction action, bool pad);
    void ResetControls();
    // 100, 125, 150, then 100 again; applied at once.
    void NextTextSize();

    bool listening() const { return listening_.has_value(); }

private:
    void Say(const std::string& text);
    std::optional<InputAction> listening_;
    bool listeningPad_ = false;
    double listenedAt_ = -1;  // the press that opened the wait is not taken as the binding
};
