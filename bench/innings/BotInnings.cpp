#include "bench/innings/BotInnings.h"

#include "app/BattingBot.h"
#include "app/MatchSetup.h"
#include "app/QuickStart.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Random.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/save/PlayerPrefs.h"
#include "game/gameplay/Constants.h"
#include "game/gameplay/PrefKeys.h"
#include "scenes/GameScenes.h"

namespace bench {

BotInnings::Prefs::Prefs() { engine::PlayerPrefs::Use(&store); }
BotInnings::Prefs::~Prefs() { engine::PlayerPrefs::Use(nullptr); }

BotInnings::BotInnings(const InningsSetup& setup, engine::Subsystem* beforePhysics, engine::Subsystem* afterPhysics) {
    for (std::string_view key :
         {PrefKeys::SoundManager, PrefKeys::MusicManager, PrefKeys::CommentaryManager, PrefKeys::CurrentBatToAvailable})
        Constants::SetPrefs(key, 1);
    Constants::SetPrefs(PrefKeys::TutorialManager, 5);
    app::SetUpInnings(setup.mode, setup.balls, std::nullopt);
    engine::Random::Seed(setup.seed);
    engine::AudioSystem::SetPreferredOutput(engine::AudioOutput::Silent);

    if (beforePhysics) world_.AddSubsystem(*beforePhysics);
    world_.Service<engine::PhysicsWorld>();
    if (afterPhysics) world_.AddSubsystem(*afterPhysics);

    scenes::RegisterAll(world_.scenes());
    world_.scenes().LoadScene(scenes::kAdsInitializer);
    auto& startObject = world_.CreateObject("Quick Start");
    world_.DontDestroyOnLoad(startObject);
    auto& start = startObject.AddComponent<app::QuickStart>();
    start.mode = setup.mode;
    start.balls = setup.balls;
    auto& botObject = world_.CreateObject("Batting Bot");
    world_.DontDestroyOnLoad(botObject);
    bot_ = &botObject.AddComponent<app::BattingBot>();
    bot_->skill = setup.skill;
    bot_->balls = setup.mode.empty() ? setup.balls : Constants::totalBalls;
    bot_->reviveAfterWicket = setup.mode.empty();
}

BotInnings::~BotInnings() { world_.ApplicationQuit(); }

}  // namespace bench
