// The SDL2_mixer output, on SDL's dummy driver (it mixes in real time into nothing)
// and on a driver that does not exist.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/audio/AudioClips.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SdlMixerBackend.h"
#include "engine/core/Log.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::AudioOutput;
using engine::AudioSource;
using engine::AudioSystem;

TEST(AudioDevice, DummyDriverOpensAndPlaysRealClips) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    AudioSystem::SetPreferredOutput(AudioOutput::Device);
    testing_support::TestWorld t;
    auto& music = t.Object("Music").AddComponent<AudioSource>();
    auto& effects = t.Object("Effects").AddComponent<AudioSource>();
    ASSERT_EQ(t.world.Service<AudioSystem>().output(), AudioOutput::Device);
    EXPECT_EQ(engine::SdlMixerBackend::DriverName(), "dummy");

    music.SetClip(engine::AudioClips::Load("main_menu"));
    music.SetLoop(true);
    music.Play();
    music.SetVolume(0.3f);
    effects.SetClip(engine::AudioClips::Load("commentary/hi/shot_six1_1"));
    effects.Play();
    effects.PlayOneShot(engine::AudioClips::Load("coins"));
    t.Frames(5);
    EXPECT_TRUE(music.isPlaying());  // from the mixer: 16 s of music are not over yet
    EXPECT_TRUE(effects.isPlaying());
    effects.Stop();
    EXPECT_FALSE(effects.isPlaying());
    EXPECT_TRUE(music.isPlaying());
    music.gameObject().SetActive(false);
    EXPECT_FALSE(music.isPlaying());
    // The log is the same as when silent.
    std::vector<std::string> log;
    for (const auto& e : t.world.Service<AudioSystem>().events())
        log.push_back(std::string(engine::ToString(e.kind)) + ":" + e.source + ":" + e.clip);
    EXPECT_EQ(log, (std::vector<std::string>{"play:Music:main_menu", "volume:Music:main_menu",
                                             "play:Effects:commentary/hi/shot_six1_1", "one_shot:Effects:coins",
                                             "stop:Effects:commentary/hi/shot_six1_1", "stop:Music:main_menu"}));
    AudioSystem::SetPreferredOutput(AudioOutput::Silent);
}

TEST(AudioDevice, TwoWorldsShareTheDeviceAndEachSourceHasItsOwnChannel) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    AudioSystem::SetPreferredOutput(AudioOutput::Device);
    auto clip = engine::AudioClips::Load("crowd");
    testing_support::TestWorld a;
    std::vector<AudioSource*> sources;
    for (int i = 0; i < 12; ++i) {  // more than the one-shot pool
        sources.push_back(&a.Object("S" + std::to_string(i)).AddComponent<AudioSource>());
        sources.back()->SetClip(clip);
        sources.back()->SetLoop(true);
        sources.back()->Play();
    }
    {
        testing_support::TestWorld b;
        auto& other = b.Object("Other").AddComponent<AudioSource>();
        other.SetClip(clip);
        other.SetLoop(true);
        other.Play();
        ASSERT_EQ(b.world.Service<AudioSystem>().output(), AudioOutput::Device);
        sources[3]->Stop();
        EXPECT_TRUE(other.isPlaying());
    }
    // World b has gone, with its channel; a's sources are untouched.
    for (int i = 0; i < 12; ++i) EXPECT_EQ(sources[i]->isPlaying(), i != 3) << i;
    AudioSystem::SetPreferredOutput(AudioOutput::Silent);
}

TEST(AudioDevice, NoDeviceRunsSilentWithOneLogLine) {
    setenv("SDL_AUDIODRIVER", "no_such_driver", 1);
    AudioSystem::SetPreferredOutput(AudioOutput::Device);
    engine::log::LogCapture capture;
    for (int world = 0; world < 2; ++world) {
        testing_support::TestWorld t;
        auto& source = t.Object("Speaker").AddComponent<AudioSource>();
        EXPECT_EQ(t.world.Service<AudioSystem>().output(), AudioOutput::Silent);
        source.SetClip(engine::AudioClips::Load("hit_ball"));
        source.Play();
        EXPECT_TRUE(source.isPlaying());  // on the game clock, as when silent
        EXPECT_EQ(t.world.Service<AudioSystem>().events().size(), 1u);
    }
    int lines = 0;
    for (const auto& line : capture.Lines())
        if (line.text.rfind("No audio device: the game runs silent (", 0) == 0) ++lines;
    EXPECT_EQ(lines, 1);
    EXPECT_EQ(capture.Lines().size(), 1u);
    AudioSystem::SetPreferredOutput(AudioOutput::Silent);
}

}  // namespace
