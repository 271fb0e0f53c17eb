#pragma once
// Practice innings batted by the bot in this process, entered from the menus as a
// player would: the start-up chain, the menu root, a quick start into the batting
// scene. After a wicket the bot takes the revive; Restart() goes back to the menus and
// starts a fresh innings with a fresh bot.
#include "app/BattingBot.h"
#include "app/InningsLaunch.h"
#include "app/QuickStart.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "game/core/Constants.h"
#include "game/core/SceneNames.h"
#include "scenes/GameScenes.h"

namespace testing_support {

class BotInnings {
public:
    // The preferences must be in use already (PlayerPrefs::Use).
    BotInnings(engine::World& world, int ballsPerInnings, uint64_t seed) : world_(world), balls_(ballsPerInnings) {
        app::WriteFreshInstall();
        engine::Random::Seed(seed);
        engine::AudioSystem::SetPreferredOutput(engine::AudioOutput::Silent);
        scenes::RegisterAll(world_.scenes());
        world_.scenes().LoadScene(SceneName::kAdsInitializer);
        Restart();
    }

    void Restart() {
        if (bot_) world_.Destroy(*bot_);
        if (start_) world_.Destroy(*start_);
        Constants::ResetGameplayScene();
        if (batting()) world_.scenes().LoadScene(SceneName::kMainMenu);
        // One more than the bot plays, so the game never ends the innings first.
        const app::InningsEntry entry = app::EnterInnings(world_, {"", balls_ + 1, std::nullopt, kSkill});
        start_ = &entry.start->gameObject();
        bot_ = &entry.bot->gameObject();
    }

    bool batting() const { return world_.scenes().activeSceneName() == SceneName::kGameplay; }

private:
    static constexpr float kSkill = 0.7f;
    engine::World& world_;
    int balls_;
    engine::GameObject* bot_ = nullptr;
    engine::GameObject* start_ = nullptr;
};

}  // namespace testing_support
