#pragma once
// One way into an innings for everything that plays one without the menus: the game's
// bot, headless and replayed runs, the innings benchmark and the soak test. The innings
// is entered from the start-up chain as a player would enter it: the menu root comes
// up, a quick start picks the mode as the menus would, and the batting scene loads.
#include <optional>
#include <string>

namespace engine {
class World;
}

namespace app {

class BattingBot;
class QuickStart;

// The save of a fresh install that has done the tutorial. Seeded runs play on it, on a
// store of their own, so they repeat exactly.
void WriteFreshInstall();

struct InningsPlan {
    std::string mode;           // a mode id; empty with `balls`: a practice innings
    std::optional<int> balls;   // the innings' ball limit, and the deliveries the bot plays
    std::optional<int> target;  // runs to win, over the mode's own
    std::optional<float> bot;   // the bot's skill; none: the player bats
};

// What EnterInnings leaves in the world; both live across scene loads.
struct InningsEntry {
    QuickStart* start = nullptr;
    BattingBot* bot = nullptr;  // null when the player bats
};

// Writes the plan's mode, balls and target into the match state and leaves the quick
// start (and the bot) that enter the innings once the menu scene is up.
InningsEntry EnterInnings(engine::World& world, const InningsPlan& plan);

// The start-up chain (the scenes must be registered), then EnterInnings.
InningsEntry LaunchInnings(engine::World& world, const InningsPlan& plan);

}  // namespace app
