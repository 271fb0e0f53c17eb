#pragma once
// Goes from the start-up chain into the practice scene, as the menu's Practice entry
// will: once the menu scene is up it leaves the main menu and loads "Activity", so the
// practice has the persistent canvas and its way back to the menus.
#include "app/EntryFromMenu.h"

namespace app {

class PracticeEntry : public EntryFromMenu {
private:
    void Enter(ScreenManager& screens) override;
};

// The start-up chain (the scenes must be registered), then the practice.
PracticeEntry& LaunchPractice(engine::World& world);

}  // namespace app
