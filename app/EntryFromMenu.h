#pragma once
// Going from the start-up chain into a part of the game the main menu leads to, as a
// player would: once the menu scene is up with its screens and nothing is loading, the
// entry leaves the main menu once and goes in (Enter).
#include <string>

#include "engine/core/Component.h"

class ScreenManager;

namespace engine {
class World;
}

namespace app {

class EntryFromMenu : public engine::Component {
public:
    void LateUpdate() final;
    bool entered() const { return entered_; }

protected:
    // The main menu is hidden by now.
    virtual void Enter(ScreenManager& screens) = 0;

private:
    bool entered_ = false;
};

// Starts the start-up chain, with an object named `name` that outlives its scenes to
// carry the entry.
engine::GameObject& StartTowards(engine::World& world, const std::string& name);

}  // namespace app
