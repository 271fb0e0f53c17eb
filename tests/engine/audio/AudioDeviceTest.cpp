// The SDL2_mixer output, on SDL's dummy driver (it mixes in real time into nothing)
// and on a driver that does not exist.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <thread>

#include "engine/audio/AudioClips.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SdlMixerBackend.h"
#include "engine/core/Log.h"
#include "tests/engine/save/TempDir.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::AudioOutput;
using engine::AudioSource;
using engine::AudioSystem;

TEST(AudioDevice, DummyDriverOpensAndPlaysRealClips) {
    // The driver and the preferred output are chosen before the world exists, so that its audio
    // system starts with them.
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
    // Set after Play on purpose: a volume change on a playing source is an event, and the log
    // below expects it.
    music.SetVolume(0.3f);
    effects.SetClip(engine::AudioClips::Load("commentary/hi/shot_six1_1"));
    effects.Play();
    // A one-shot sounds over the source's own clip, so the commentary line goes on playing and is
    // what Stop ends.
    effects.PlayOneShot(engine::AudioClips::Load("coins"));
    t.Frames(5);
    EXPECT_TRUE(music.isPlaying());  // from the mixer: 16 s of music are not over yet
    EXPECT_TRUE(effects.isPlaying());
    effects.Stop();
    EXPECT_FALSE(effects.isPlaying());
    EXPECT_TRUE(music.isPlaying());
    // Deactivating the object stops its source without a call to Stop, and the log still gets a
    // stop entry for it.
    music.gameObject().SetActive(false);
    EXPECT_FALSE(music.isPlaying());
    // The log is the same as when silent.
    std::vector<std::string> log;
    // Flattens each event to kind:source:clip, so one comparison covers both the order and the
    // content. Setting a clip or the loop flag leaves no entry, and stopping Effects names its
    // clip, not the coins one-shot.
    for (const auto& e : t.world.Service<AudioSystem>().events())
        log.push_back(std::string(engine::ToString(e.kind)) + ":" + e.source + ":" + e.clip);
    EXPECT_EQ(log, (std::vector<std::string>{"play:Music:main_menu", "volume:Music:main_menu",
                                             "play:Effects:commentary/hi/shot_six1_1", "one_shot:Effects:coins",
                                             "stop:Effects:commentary/hi/shot_six1_1", "stop:Music:main_menu"}));
    // The preference is static and outlives this test, so it goes back to silent for the tests
    // that expect no device.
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
        // Looping keeps the 10 s clip from ending by itself, so a source that falls silent was
        // stopped.
        sources.back()->SetLoop(true);
        sources.back()->Play();
    }
    {
        // The inner block destroys this world while the first still plays, which shows whether its
        // teardown cuts channels that belong to others.
        testing_support::TestWorld b;
        auto& other = b.Object("Other").AddComponent<AudioSource>();
        other.SetClip(clip);
        other.SetLoop(true);
        other.Play();
        ASSERT_EQ(b.world.Service<AudioSystem>().output(), AudioOutput::Device);
        // Stops a source of the first world while the second one plays; a channel used by both
        // would silence the wrong source.
        sources[3]->Stop();
        EXPECT_TRUE(other.isPlaying());
    }
    // World b has gone, with its channel; a's sources are untouched.
    for (int i = 0; i < 12; ++i) EXPECT_EQ(sources[i]->isPlaying(), i != 3) << i;
    AudioSystem::SetPreferredOutput(AudioOutput::Silent);
}

// Waits a bounded while (for a loader thread) until `source` counts as playing or not.
bool PlayingWithin(const AudioSource& source, bool playing, std::chrono::milliseconds limit) {
    // The steady clock keeps the limit true even if the system time is changed during the wait.
    const auto until = std::chrono::steady_clock::now() + limit;
    while (source.isPlaying() != playing && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    // Reads the state once more rather than reporting a timeout, so a change during the last sleep
    // still counts. If the state already matches on entry, the function returns without sleeping.
    return source.isPlaying() == playing;
}

TEST(AudioDevice, ASourcesClipIsDecodedAsideAndAStopBeforeItIsReadyKeepsItSilent) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    AudioSystem::SetPreferredOutput(AudioOutput::Device);
    testing_support::TestWorld t;
    auto& stopped = t.Object("Stopped").AddComponent<AudioSource>();
    auto& kept = t.Object("Kept").AddComponent<AudioSource>();
    ASSERT_EQ(t.world.Service<AudioSystem>().output(), AudioOutput::Device);
    const auto music = engine::AudioClips::Load("crowd");
    for (AudioSource* s : {&stopped, &kept}) {
        s->SetClip(music);
        s->SetLoop(true);
        s->Play();
        EXPECT_TRUE(s->isPlaying()) << "a source waiting for its clip counts as playing";
    }
    // Comes right after Play, when decoding may still be under way; the late clip must not revive
    // the source.
    stopped.Stop();
    EXPECT_FALSE(stopped.isPlaying());
    // The waiting source starts once the clip is decoded (and keeps playing, it loops); the
    // stopped one never does.
    ASSERT_TRUE(PlayingWithin(kept, true, std::chrono::seconds(5)));
    t.Frames(3);
    EXPECT_TRUE(kept.isPlaying());
    EXPECT_FALSE(stopped.isPlaying());
    stopped.Play();
    EXPECT_TRUE(stopped.isPlaying()) << "a decoded clip plays at once";

    // A file that is no sound is reported once and never plays.
    testing_support::TempDir dir;
    const auto bad = dir.Path() / "bad.ogg";
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // source tries to decode it.
    std::ofstream(bad) << "not a sound";
    engine::log::LogCapture capture;
    auto& broken = t.Object("Broken").AddComponent<AudioSource>();
    // Built by hand with a stated length of 1 s, so the bad content comes to light when the clip
    // is decoded and not when it is made.
    broken.SetClip(std::make_shared<engine::AudioClip>("broken", bad, 1.0));
    broken.Play();
    EXPECT_TRUE(PlayingWithin(broken, false, std::chrono::seconds(5))) << "it stops waiting when decoding fails";
    // The failure has to be remembered: this second try is refused at once and adds no second
    // error to the count below.
    broken.Play();
    EXPECT_FALSE(broken.isPlaying());
    int errors = 0;
    for (const auto& line : capture.Lines())
        if (line.text.rfind("Cannot play audio clip 'broken'", 0) == 0) ++errors;
    EXPECT_EQ(errors, 1);
    AudioSystem::SetPreferredOutput(AudioOutput::Silent);
}

TEST(AudioDevice, NoDeviceRunsSilentWithOneLogLine) {
    setenv("SDL_AUDIODRIVER", "no_such_driver", 1);
    AudioSystem::SetPreferredOutput(AudioOutput::Device);
    // Outside the loop, so it gathers the lines of both worlds and shows that the second adds no
    // notice of its own.
    engine::log::LogCapture capture;
    for (int world = 0; world < 2; ++world) {
        testing_support::TestWorld t;
        auto& source = t.Object("Speaker").AddComponent<AudioSource>();
        // Device is still the preferred output; this is what the world really got after the driver
        // failed to open.
        EXPECT_EQ(t.world.Service<AudioSystem>().output(), AudioOutput::Silent);
        source.SetClip(engine::AudioClips::Load("hit_ball"));
        source.Play();
        EXPECT_TRUE(source.isPlaying());  // on the game clock, as when silent
        // The event log belongs to a world, so the second pass finds one event too, not two.
        EXPECT_EQ(t.world.Service<AudioSystem>().events().size(), 1u);
    }
    int lines = 0;
    for (const auto& line : capture.Lines())
        if (line.text.rfind("No audio device: the game runs silent (", 0) == 0) ++lines;
    EXPECT_EQ(lines, 1);
    // The total is also one, so neither loading the clip nor playing it logged anything else.
    EXPECT_EQ(capture.Lines().size(), 1u);
    AudioSystem::SetPreferredOutput(AudioOutput::Silent);
}

}  // namespace
