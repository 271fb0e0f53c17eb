#pragma once
// Practice innings batted by the bot in this process, entered from the menus as a
// player would: the start-up chain, the menu root, a quick start into the batting
// scene. After a wicket the bot takes the revive; Restart() goes back to the menus and
// starts a fresh innings with a fresh bot.
#include <string_view>

#include "app/BattingBot.h"
#include "app/QuickStart.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "game/gameplay/Constants.h"
#include "game/gameplay/PrefKeys.h"
#include "scenes/GameScenes.h"
#include "scenes/GameplayScene.h"
#include "scenes/MainMenuScene.h"

namespace testing_support {

class BotInnings {
public:
    // The preferences must be in use already (PlayerPrefs::Use).
    BotInnings(engine::World& world, int ballsPerInnings, uint64_t seed) : world_(world), balls_(ballsPerInnings) {
        for (std::string_view key : {PrefKeys::SoundManager, PrefKeys::MusicManager, PrefKeys::CommentaryManager,
                                     PrefKeys::CurrentBatToAvailable})
            Constants::SetPrefs(key, 1);
        Constants::SetPrefs(PrefKeys::TutorialManager, 5);
        engine::Random::Seed(seed);
        engine::AudioSystem::SetPreferredOutput(engine::AudioOutput::Silent);
        scenes::RegisterAll(world_.scenes());
        world_.scenes().LoadScene(scenes::kAdsInitializer);
        Restart();
    }

    void Restart() {
        if (bot_) world_.Destroy(*bot_);
        if (start_) world_.Destroy(*start_);
        Constants::ResetGameplayScene();
        if (batting()) world_.scenes().LoadScene(scenes::kMainMenu);
        start_ = &world_.CreateObject("Quick Start");
        world_.DontDestroyOnLoad(*start_);
        // One more than the bot plays, so the game never ends the innings first.
        start_->AddComponent<app::QuickStart>().balls = balls_ + 1;
        bot_ = &world_.CreateObject("Batting Bot");
        world_.DontDestroyOnLoad(*bot_);
        auto& bot = bot_->AddComponent<app::BattingBot>();
        bot.skill = 0.7f;
        bot.balls = balls_ + 1;
        bot.reviveAfterWicket = true;
    }

    bool batting() const { return world_.scenes().activeSceneName() == scenes::kGameplay; }

private:
    engine::World& world_;
    int balls_;
    engine::GameObject* bot_ = nullptr;
    engine::GameObject* start_ = nullptr;
};

}  // namespace testing_support
