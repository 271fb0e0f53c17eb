/*
 * Drives audio sources with the silent output, where sounds are timed by their stated length and
 * recorded as events instead of being heard. Calls on a source reach the world's audio system,
 * which adds to its event log and tells a listener; the tests advance frames and compare the log
 * with what the source says about itself. Playback ends by frame time, so the frame counts are
 * picked to fall just before or just after the 0.5 s clip runs out.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioClips.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::AudioClip;
using engine::AudioEvent;
using engine::AudioSource;
using engine::AudioSystem;
using Kind = engine::AudioEvent::Kind;

// A silent world with one source on an object named "Speaker".
struct SilentAudio : testing_support::TestWorld {
    AudioSource& source = Object("Speaker").AddComponent<AudioSource>();
    AudioSystem& audio = world.Service<AudioSystem>();
    // The path leads to no file: silent playback needs the name and the 0.5 s length, not the
    // sound.
    std::shared_ptr<AudioClip> clip = std::make_shared<AudioClip>("knock", "/nowhere/knock.ogg", 0.5);
};

TEST(AudioSource, SilentOutputLogsWhatPlayedAndForHowLong) {
    SilentAudio t;
    ASSERT_EQ(t.audio.output(), engine::AudioOutput::Silent);
    t.Frames(3);
    t.source.SetClip(t.clip);
    t.source.SetVolume(0.4f);
    t.source.Play();
    ASSERT_EQ(t.audio.events().size(), 1u);
    const AudioEvent& e = t.audio.events()[0];
    EXPECT_EQ(e.kind, Kind::Play);
    EXPECT_EQ(e.source, "Speaker");
    EXPECT_EQ(e.clip, "knock");
    EXPECT_FLOAT_EQ(e.volume, 0.4f);
    EXPECT_FALSE(e.loop);
    EXPECT_EQ(e.frame, 3);
    // Three frames have run, so at 60 frames a second the event is stamped about 0.05 s.
    EXPECT_NEAR(e.time, 3 * testing_support::kFrame, 1e-6);

    // Playing for its length, then done on its own, with no stop logged.
    EXPECT_TRUE(t.source.isPlaying());
    t.Frames(29);  // 0.483 s
    EXPECT_TRUE(t.source.isPlaying());
    t.Frames(1);   // 0.5 s
    EXPECT_FALSE(t.source.isPlaying());
    // Stopping a source that has already finished leaves no event.
    t.source.Stop();
    EXPECT_EQ(t.audio.events().size(), 1u);
}

TEST(AudioSource, LoopPlaysUntilStoppedAndANewPlayRestartsTheClip) {
    SilentAudio t;
    t.source.SetClip(t.clip);
    t.source.SetLoop(true);
    t.source.Play();
    t.Seconds(3);
    EXPECT_TRUE(t.source.isPlaying());
    t.source.Stop();
    EXPECT_FALSE(t.source.isPlaying());

    t.source.SetLoop(false);
    t.source.Play();
    t.Frames(20);
    t.source.Play();  // cut off and started again: a full length from now
    // 40 frames, 0.67 s, have passed since the first Play, more than the clip's length, but 0.33 s
    // since the second. The source is still playing because the count began anew.
    t.Frames(20);
    EXPECT_TRUE(t.source.isPlaying());

    std::vector<std::pair<Kind, bool>> seen;
    for (const auto& e : t.audio.events()) seen.emplace_back(e.kind, e.loop);
    // The restart logs a second Play with no Stop between, and the Stop carries the loop flag the
    // source had at that time.
    EXPECT_EQ(seen, (std::vector<std::pair<Kind, bool>>{
                        {Kind::Play, true}, {Kind::Stop, true}, {Kind::Play, false}, {Kind::Play, false}}));
}

TEST(AudioSource, VolumeIsClampedAndChangesWhilePlayingAreLogged) {
    SilentAudio t;
    t.source.SetVolume(1.7f);
    EXPECT_FLOAT_EQ(t.source.volume(), 1.0f);
    t.source.SetVolume(-2);
    EXPECT_FLOAT_EQ(t.source.volume(), 0.0f);
    t.source.SetClip(t.clip);
    t.source.Play();
    t.source.SetVolume(0.3f);
    // The two volume changes before Play left no event; the log holds the Play and the change made
    // after it.
    ASSERT_EQ(t.audio.events().size(), 2u);
    EXPECT_EQ(t.audio.events()[1].kind, Kind::Volume);
    EXPECT_FLOAT_EQ(t.audio.events()[1].volume, 0.3f);
    EXPECT_EQ(t.audio.events()[1].clip, "knock");
}

TEST(AudioSource, DisablingOrDeactivatingStopsTheSource) {
    SilentAudio t;
    t.source.SetClip(t.clip);
    t.source.SetLoop(true);
    t.source.Play();
    t.source.SetEnabled(false);
    EXPECT_FALSE(t.source.isPlaying());
    t.source.Play();  // a disabled source plays nothing
    EXPECT_FALSE(t.source.isPlaying());
    t.source.SetEnabled(true);
    t.source.Play();
    t.source.gameObject().SetActive(false);
    EXPECT_FALSE(t.source.isPlaying());
    ASSERT_FALSE(t.audio.events().empty());
    // The last event comes from the deactivation, so it is logged like a call to Stop.
    EXPECT_EQ(t.audio.events().back().kind, Kind::Stop);
}

TEST(AudioSource, PlayOnAwakeStartsWhenEnabled) {
    testing_support::TestWorld t;
    auto& obj = t.Object("Crowd");
    // Inactive while it is set up, so the clip and the flags are in place when activation starts
    // the sound. No frame is run before the check.
    obj.SetActive(false);
    auto& source = obj.AddComponent<AudioSource>();
    source.SetClip(engine::AudioClips::Load("crowd"));
    source.SetLoop(true);
    source.SetPlayOnAwake(true);
    obj.SetActive(true);
    EXPECT_TRUE(source.isPlaying());
}

// Sound runs on in real time while the game is paused, as the mixer does.
TEST(AudioSource, AClipEndsOnRealTimeWhileTheGameIsPaused) {
    SilentAudio t;
    t.source.SetClip(t.clip);
    t.source.Play();
    t.world.clock().SetTimeScale(0);
    // 31 frames are 0.52 s of real time, just past the clip's 0.5 s, while game time stands still.
    t.Frames(31);
    EXPECT_FALSE(t.source.isPlaying());
}

TEST(AudioSource, OneShotsPlayOverTheClipAndAreLoggedAtTheirScaledVolume) {
    SilentAudio t;
    t.source.SetClip(t.clip);
    t.source.SetVolume(0.5f);
    t.source.Play();
    // The scale multiplies the source's volume: 0.5 times 0.5 is logged as 0.25.
    t.source.PlayOneShot(engine::AudioClips::Load("coins"), 0.5f);
    EXPECT_TRUE(t.source.isPlaying());
    ASSERT_EQ(t.audio.events().size(), 2u);
    EXPECT_EQ(t.audio.events()[1].kind, Kind::OneShot);
    EXPECT_EQ(t.audio.events()[1].clip, "coins");
    EXPECT_FLOAT_EQ(t.audio.events()[1].volume, 0.25f);
}

TEST(AudioSource, ListenerSeesEveryEventAsItHappens) {
    SilentAudio t;
    std::vector<std::string> heard;
    // The listener fills a local list through a reference, and no frame runs before the
    // comparison, so events must arrive during the calls themselves.
    t.audio.SetListener([&](const AudioEvent& e) { heard.push_back(std::string(engine::ToString(e.kind)) + ":" + e.clip); });
    t.source.SetClip(t.clip);
    t.source.Play();
    t.source.Stop();
    EXPECT_EQ(heard, (std::vector<std::string>{"play:knock", "stop:knock"}));
}

}  // namespace

namespace {

// A long session keeps a window of its latest sounds, not all of them, while the
// listener still hears every one.
TEST(AudioSource, TheLogKeepsAWindowOfTheLatestSoundsAndTheListenerHearsAll) {
    SilentAudio t;
    t.source.SetClip(t.clip);
    size_t heard = 0;
    t.audio.SetListener([&](const AudioEvent&) { ++heard; });
    // Enough plays to overflow the window several times. With a window of 10 this would be 37
    // plays and 73 events.
    const size_t plays = AudioSystem::kKeptEvents * 3 + 7;
    for (size_t i = 0; i < plays; ++i) {
        // Neighbouring values differ, even where 0.99 wraps to 0, so each call is a real change.
        // The first comes before anything plays and is not logged, hence the minus one below.
        t.source.SetVolume(static_cast<float>(i % 100) / 100);
        t.source.Play();
    }
    EXPECT_EQ(heard, plays * 2 - 1);  // every play, and every volume change once one is playing
    ASSERT_LE(t.audio.events().size(), AudioSystem::kKeptEvents);
    // Old events may be dropped in batches, but at least half a window must remain.
    ASSERT_GE(t.audio.events().size(), AudioSystem::kKeptEvents / 2);
    EXPECT_EQ(t.audio.events().back().kind, Kind::Play);
    EXPECT_FLOAT_EQ(t.audio.events().back().volume, static_cast<float>((plays - 1) % 100) / 100);
}

}  // namespace
