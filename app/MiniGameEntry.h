#pragma once
// `--scene "Mini Game"`: the start-up chain runs as usual, and once the main menu is up
// the game goes straight into the mini game through the loading screen, skipping the
// opponent search the main menu's tile opens first. A script may send it through the
// search instead.
#include <optional>

#include "app/EntryFromMenu.h"

namespace app {

class MiniGameEntry : public EntryFromMenu {
public:
    bool viaSearch = false;  // through the opponent search (screen 22)

private:
    void Enter(ScreenManager& screens) override;
};

// Enters the mini game on the way the player would; no entry when `entry` is false
// (the script drives it). With a bot skill, the bot plays one visit and the run ends.
MiniGameEntry& LaunchMiniGame(engine::World& world, std::optional<float> bot);

}  // namespace app
