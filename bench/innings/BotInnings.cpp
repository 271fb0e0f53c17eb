/*
 * Builds a repeatable, silent bot innings in one constructor: save, random seed and audio output
 * are settled first, then subsystems and scenes are registered, and the launch comes last because
 * it uses them all.
 */
#include "bench/innings/BotInnings.h"

#include "app/InningsLaunch.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Random.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/save/PlayerPrefs.h"
#include "scenes/GameScenes.h"

namespace bench {

BotInnings::Prefs::Prefs() { engine::PlayerPrefs::Use(&store); }
// Runs before `store` is destroyed, so PlayerPrefs is not left pointing at a dead store.
BotInnings::Prefs::~Prefs() { engine::PlayerPrefs::Use(nullptr); }

BotInnings::BotInnings(const InningsSetup& setup, engine::Subsystem* beforePhysics, engine::Subsystem* afterPhysics) {
    app::WriteFreshInstall();
    engine::Random::Seed(setup.seed);
    engine::AudioSystem::SetPreferredOutput(engine::AudioOutput::Silent);

    if (beforePhysics) world_.AddSubsystem(*beforePhysics);
    // Asking for the physics world between the two additions is what places it between the
    // caller's subsystems; keep these three lines in this order.
    world_.Service<engine::PhysicsWorld>();
    if (afterPhysics) world_.AddSubsystem(*afterPhysics);

    scenes::RegisterAll(world_.scenes());
    // A mode plays its own innings; with none, `balls` make a practice innings.
    const std::optional<int> balls = setup.mode.empty() ? std::optional<int>(setup.balls) : std::nullopt;
    // An empty mode with 60 balls passes 60; a named mode passes no ball count, and `setup.balls`
    // is ignored.
    bot_ = app::LaunchInnings(world_, {setup.mode, balls, std::nullopt, setup.skill}).bot;
}

// The body runs before the members are destroyed, so the world and its save still exist while the
// game quits.
BotInnings::~BotInnings() { world_.ApplicationQuit(); }

}  // namespace bench
