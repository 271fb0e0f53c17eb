/*
 * Plays clips through a SoundManager with separate channels for effects, crowd reactions and
 * music, and reads the outcome from the audio system's event log and the sources themselves. The
 * fixture writes the two stored settings, adds the manager, then hands it its channels and clips;
 * the first frame starts the menu music. Effects and reactions share one setting and music has its
 * own, and each is consulted when a clip is asked for, not while it plays.
 */
#include <gtest/gtest.h>

#include <optional>

#include "engine/audio/AudioClips.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "game/core/PrefKeys.h"
#include "game/core/SoundManager.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::AudioEvent;
using engine::AudioSource;

// A scene's sound manager with its three channels, every game clip, and sound and
// music switched on (as after the first run).
struct SoundScene : testing_support::TestWorld {
    // The root is declared first because members are initialised in order and the three channels
    // are created as its children.
    engine::GameObject& root = Object("SoundManager");
    AudioSource& effects = Object("Effects", &root).AddComponent<AudioSource>();
    AudioSource& reactions = Object("Reactions", &root).AddComponent<AudioSource>();
    AudioSource& music = Object("Music", &root).AddComponent<AudioSource>();
    SoundManager* manager = nullptr;

    // Passing no sound value leaves the setting unwritten, which is different from storing 0 and
    // is one of the cases tested below.
    explicit SoundScene(std::optional<int> sound = 1, int musicOn = 1) {
        if (sound) prefs.SetInt(PrefKeys::SoundManager, *sound);
        prefs.SetInt(PrefKeys::MusicManager, musicOn);
        // A looping source doesn't stop at the end of its clip, so the music can still be playing
        // after an effect has finished.
        music.SetLoop(true);
        manager = &root.AddComponent<SoundManager>();
        // Channels and clips are assigned after the component is added but before a frame runs,
        // because the menu music starts on that first frame and needs them.
        manager->playSound = effects;
        manager->playSoundForCommentry = reactions;
        manager->playMusic = music;
        SoundManager::FillDefaultClips(*manager);
    }
    const std::vector<AudioEvent>& log() { return world.Service<engine::AudioSystem>().events(); }
    // Events are matched by the name of the object holding the source, and only Play events are
    // kept, so a Stop never shows up in these lists.
    std::vector<std::string> Played(const std::string& source) {
        std::vector<std::string> out;
        for (const auto& e : log())
            if (e.source == source && e.kind == AudioEvent::Kind::Play) out.push_back(e.clip);
        return out;
    }
};

// The instance is set as soon as the component is added, before a frame has run; the music needs
// that frame. Destroying the root clears the instance again.
TEST(SoundManager, PublishesItselfAndStartsTheMenuMusic) {
    SoundScene s;
    EXPECT_EQ(SoundManager::instance.get(), s.manager);
    s.Frames(1);
    EXPECT_EQ(s.Played("Music"), std::vector<std::string>{"main_menu"});
    EXPECT_TRUE(s.music.isPlaying());
    EXPECT_FLOAT_EQ(s.music.volume(), 0.3f);
    s.world.Destroy(s.root);
    s.Frames(1);
    EXPECT_FALSE(SoundManager::instance);
}

TEST(SoundManager, EachChannelPlaysTheClipOfItsId) {
    SoundScene s;
    s.Frames(1);
    s.manager->PlaySound("hit_ball");
    s.manager->PlayCommentrySound("crowd_six");
    s.manager->PlayMusic("crowd", 0.3f);
    EXPECT_EQ(s.Played("Effects"), std::vector<std::string>{"hit_ball"});
    EXPECT_EQ(s.Played("Reactions"), std::vector<std::string>{"crowd_six"});
    // The log keeps history, so the menu track stays listed ahead of the one that replaced it.
    EXPECT_EQ(s.Played("Music"), (std::vector<std::string>{"main_menu", "crowd"}));
    EXPECT_TRUE(s.effects.isPlaying());
    EXPECT_TRUE(s.reactions.isPlaying());
    // A new effect cuts off the one before.
    s.manager->PlaySound("wicket_break");
    EXPECT_EQ(s.effects.clip()->name(), "wicket_break");
    // The effect ends after its length; the music loop goes on.
    s.Seconds(1.0);
    EXPECT_FALSE(s.effects.isPlaying());
    EXPECT_TRUE(s.music.isPlaying());
}

TEST(SoundManager, UnknownAndMiscasedIdsPlayNothing) {
    SoundScene s;
    s.Frames(1);
    // The whole log is counted, so an unknown id mustn't cause a Stop either: the menu music has
    // to carry on undisturbed.
    const size_t before = s.log().size();
    for (const char* id : {"hit_ball2", "Hit_Ball", ""}) {
        s.manager->PlaySound(id);
        s.manager->PlayCommentrySound(id);
        s.manager->PlayMusic(id, 0.3f);
    }
    EXPECT_EQ(s.log().size(), before);
    EXPECT_FALSE(s.effects.isPlaying());
}

// Stored "SoundManager" values other than 1, and no value at all.
class SoundSwitch : public ::testing::TestWithParam<std::optional<int>> {};

// Only a stored 1 means on. Treating every nonzero value as on would let 2 and -1 through, and a
// missing value must count as off.
TEST_P(SoundSwitch, EffectsPlayOnlyWhenTheStoredSettingIsOne) {
    SoundScene s(GetParam());
    s.Frames(1);
    s.manager->PlaySound("hit_ball");
    s.manager->PlayCommentrySound("crowd_clapping");
    EXPECT_TRUE(s.Played("Effects").empty());
    EXPECT_TRUE(s.Played("Reactions").empty());
    EXPECT_FALSE(s.effects.isPlaying());
    EXPECT_TRUE(s.music.isPlaying());  // music has its own setting
}

INSTANTIATE_TEST_SUITE_P(OffValues, SoundSwitch,
                         ::testing::Values(std::optional<int>(0), std::optional<int>(2), std::optional<int>(-1),
                                           std::optional<int>()));

// The setting is read inside PlayMusic. With it off, the call stops the current track and doesn't
// start the requested one.
TEST(SoundManager, MusicOffStopsWhatWasPlayingAtTheNextPlayMusic) {
    SoundScene s;
    s.Frames(1);
    ASSERT_TRUE(s.music.isPlaying());
    s.prefs.SetInt(PrefKeys::MusicManager, 0);
    s.Frames(10);
    EXPECT_TRUE(s.music.isPlaying());  // the setting alone changes nothing
    s.manager->PlayMusic("crowd", 0.3f);
    EXPECT_FALSE(s.music.isPlaying());
    EXPECT_EQ(s.Played("Music"), std::vector<std::string>{"main_menu"});
    // The final event is a Stop that names main_menu, so the old track was stopped before crowd
    // could take its place on the source.
    EXPECT_EQ(s.log().back().kind, AudioEvent::Kind::Stop);
    EXPECT_EQ(s.log().back().clip, "main_menu");
}

TEST(SoundManager, MusicOffFromTheStartPlaysNoMenuMusic) {
    SoundScene s(1, 0);
    s.Frames(1);
    EXPECT_TRUE(s.Played("Music").empty());
}

// The search doesn't end at the first match. Asking for "hit" plays hit_ball and then bat_swipe on
// the same source, and the second cuts off the first.
TEST(SoundManager, WithDuplicateIdsTheLastEntryIsWhatRemainsPlaying) {
    SoundScene s;
    s.manager->soundInfos = {{"hit", engine::AudioClips::Load("hit_ball")},
                             {"other", engine::AudioClips::Load("coins")},
                             {"hit", engine::AudioClips::Load("bat_swipe")}};
    // A second main_menu entry is added before the first frame, so the menu music goes through the
    // same duplicates and ends on crowd.
    s.manager->musicInfos.push_back({"main_menu", engine::AudioClips::Load("crowd")});
    s.Frames(1);
    s.manager->PlaySound("hit");
    EXPECT_EQ(s.Played("Effects"), (std::vector<std::string>{"hit_ball", "bat_swipe"}));
    EXPECT_EQ(s.effects.clip()->name(), "bat_swipe");
    EXPECT_TRUE(s.effects.isPlaying());
    EXPECT_EQ(s.music.clip()->name(), "crowd");
    EXPECT_FLOAT_EQ(s.music.volume(), 0.3f);
}

// The setting is checked only when a clip is started; stopping one that is already playing takes
// SoundOff, as the next test shows.
TEST(SoundManager, TurningSoundOffLeavesAPlayingClipAlone) {
    SoundScene s;
    s.manager->PlaySound("crowd_six");
    s.prefs.SetInt(PrefKeys::SoundManager, 0);
    s.Frames(5);
    EXPECT_TRUE(s.effects.isPlaying());
}

// One method is called by name on the component and the other through a message to its object, so
// renaming either would break such callers. Each silences its own channel: reactions go on after
// SoundOff, and music after both.
TEST(SoundManager, SoundOffAndCommentaryOffStopTheirOwnChannelAndAreCallableByName) {
    SoundScene s;
    s.Frames(1);
    s.manager->PlaySound("crowd_six");
    s.manager->PlayCommentrySound("crowd_clapping");
    EXPECT_TRUE(s.manager->CallMethod("SoundOff"));
    EXPECT_FALSE(s.effects.isPlaying());
    EXPECT_TRUE(s.reactions.isPlaying());
    EXPECT_TRUE(s.root.SendMessage("CommentaryOff"));
    EXPECT_FALSE(s.reactions.isPlaying());
    EXPECT_TRUE(s.music.isPlaying());
}

// Each effect id doubles as the name of its clip, so an id without a matching clip fails here and
// not silently in play.
TEST(SoundManager, DefaultClipsCoverEveryGameId) {
    SoundScene s;
    // Equal sizes show that no effect id was left out of the filled list or added to it.
    ASSERT_EQ(s.manager->soundInfos.size(), SoundManager::EffectIds().size());
    for (const auto& info : s.manager->soundInfos) {
        ASSERT_TRUE(info.soundClip) << info.soundId;
        EXPECT_EQ(info.soundClip->name(), info.soundId);
    }
    // The size is asserted first because the next lines index both entries; their order is part of
    // the check.
    ASSERT_EQ(s.manager->musicInfos.size(), 2u);
    EXPECT_EQ(s.manager->musicInfos[0].musicId, "main_menu");
    EXPECT_EQ(s.manager->musicInfos[1].musicId, "crowd");
}

}  // namespace
