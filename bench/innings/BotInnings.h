#pragma once
// A bot innings in this process, set up as `cricket --headless --bot` sets one up: a
// fresh in-memory save, the start-up chain, a quick start into the match and the bot.
// `beforePhysics` / `afterPhysics` (optional) are stepped right before and after the
// physics world, so a caller can time the physics step inside the real frame.
#include <cstdint>
#include <string>

#include "engine/core/World.h"
#include "engine/save/MemoryPrefStore.h"

namespace app {
class BattingBot;
}

namespace bench {

struct InningsSetup {
    std::string mode;  // empty: a practice innings of `balls` that carries on after wickets
    int balls = 60;
    float skill = 0.7f;
    uint64_t seed = 1;
};

class BotInnings {
public:
    BotInnings(const InningsSetup& setup, engine::Subsystem* beforePhysics = nullptr,
               engine::Subsystem* afterPhysics = nullptr);
    ~BotInnings();
    BotInnings(const BotInnings&) = delete;
    BotInnings& operator=(const BotInnings&) = delete;

    engine::World& world() { return world_; }
    const app::BattingBot* bot() const { return bot_; }

private:
    // The innings' save, in use from before the world is made until after it is gone.
    struct Prefs {
        Prefs();
        ~Prefs();
        engine::MemoryPrefStore store;
    };
    Prefs prefs_;
    engine::World world_;
    app::BattingBot* bot_ = nullptr;
};

}  // namespace bench
