#pragma once
// Goes from the start-up chain into the practice scene, as the menu's Practice entry
// will: once the menu scene is up it leaves the main menu and loads "Activity", so the
// practice has the persistent canvas and its way back to the menus.
#include "engine/core/Component.h"

namespace engine {
class World;
}

namespace app {

class PracticeEntry : public engine::Component {
public:
    void LateUpdate() override;
    bool entered() const { return entered_; }

private:
    bool entered_ = false;
};

// The start-up chain (the scenes must be registered), then the practice.
PracticeEntry& LaunchPractice(engine::World& world);

}  // namespace app
