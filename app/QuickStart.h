#pragma once
// Goes straight from the start-up chain into a match, as a mode's entry on the menus
// would: once the menu scene is up it writes the mode, its balls and target into the
// match state, sets up the mode's display, shows the loading screen and loads the
// batting scene.
#include <optional>
#include <string>

#include "engine/core/Component.h"

namespace app {

class QuickStart : public engine::Component {
public:
    std::string mode;           // a mode id; empty with `balls` set: a practice innings
    std::optional<int> balls;   // the innings' ball limit
    std::optional<int> target;  // runs to win, over the mode's own
    bool tutorial = false;      // the first-run tutorial's innings, as the menu's tutorial button plays it

    void LateUpdate() override;

    bool entered() const { return entered_; }

private:
    void Enter();
    bool entered_ = false;
};

}  // namespace app
