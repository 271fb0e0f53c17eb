/*
 * Checks that a button carrying ButtonSound plays its click through the sound manager, stays
 * silent when the setting is 0, and still works once the manager is gone.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/ui/Button.h"
#include "game/core/PrefKeys.h"
#include "game/core/SoundManager.h"
#include "game/gameplay/ButtonSound.h"
#include "tests/support/TestWorld.h"

namespace {

struct ButtonScene : testing_support::TestWorld {
    // The setting is stored before the manager exists, and one frame runs at the end so the
    // components have started before a test clicks.
    explicit ButtonScene(int soundSetting) {
        prefs.SetInt(PrefKeys::SoundManager, soundSetting);
        auto& root = Object("SoundManager");
        auto& manager = root.AddComponent<SoundManager>();
        manager.playSound = &Object("Effects", &root).AddComponent<engine::AudioSource>();
        manager.playSoundForCommentry = &Object("Reactions", &root).AddComponent<engine::AudioSource>();
        manager.playMusic = &Object("Music", &root).AddComponent<engine::AudioSource>();
        SoundManager::FillDefaultClips(manager);
        auto& buttonObject = Object("PlayButton");
        button = &buttonObject.AddComponent<engine::Button>();
        buttonObject.AddComponent<ButtonSound>();
        Frames(1);
    }
    int Clicks() {
        int n = 0;
        // Matching the source name too counts only clicks played on the effects channel, so the
        // name "Effects" given above must stay the same.
        for (const auto& e : world.Service<engine::AudioSystem>().events())
            if (e.source == "Effects" && e.clip == "button_clicked" && e.kind == engine::AudioEvent::Kind::Play) ++n;
        return n;
    }
    engine::Button* button = nullptr;
};

TEST(ButtonSound, EveryClickOfItsButtonClicksAudibly) {
    ButtonScene s(1);
    s.button->Click();
    s.button->Click();
    EXPECT_EQ(s.Clicks(), 2);
}

TEST(ButtonSound, SilentWhenSoundIsOff) {
    ButtonScene s(0);
    s.button->Click();
    EXPECT_EQ(s.Clicks(), 0);
}

TEST(ButtonSound, NoSoundManagerNoSoundNoCrash) {
    ButtonScene s(1);
    s.world.Destroy(*s.world.Find("SoundManager"));
    s.Frames(1);
    // The click itself must still report success with no manager to play it.
    EXPECT_TRUE(s.button->Click());
}

}  // namespace
