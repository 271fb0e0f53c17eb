/*
 * Loads sound clips by id from the real assets folder and from a temporary one, and checks their
 * lengths, the caching and the errors logged. The commentary index is read as JSON, and the clip
 * ids in it go through the same loader as the game's own. Cached clips outlive a test, so the test
 * that moves the folder clears the cache after changing the environment variable and again after
 * restoring it.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/audio/AudioClips.h"
#include "engine/core/Log.h"
#include "tests/engine/save/TempDir.h"

namespace {

using engine::AudioClips;

// Every clip the game asks for by id.
const char* const kGameClips[] = {
    "ball_pitch", "bat_swipe", "bowler", "button_clicked", "check_point", "coins", "cheerleader",
    "crowd_clapping", "crowd_out1", "crowd_out2", "crowd_six", "good", "perfect", "hit_ball",
    "leaderboard_completed", "missed_shot", "opponent_selection", "wicket_break", "main_menu", "crowd",
};

TEST(AudioClips, EveryGameClipLoadsWithAPlausibleLength) {
    for (const char* name : kGameClips) {
        auto clip = AudioClips::Load(name);
        // A null clip ends the test here, because the next lines dereference it.
        ASSERT_TRUE(clip) << name;
        EXPECT_EQ(clip->name(), name);
        EXPECT_GT(clip->length(), 0.02) << name;
        EXPECT_LT(clip->length(), 20.0) << name;
    }
    // The music loops are the long ones; their lengths are exact (whole bars, whole swells).
    EXPECT_NEAR(AudioClips::Load("main_menu")->length(), 16.0, 0.01);
    EXPECT_NEAR(AudioClips::Load("crowd")->length(), 10.0, 0.01);
    EXPECT_LT(AudioClips::Load("hit_ball")->length(), 0.3);
}

TEST(AudioClips, LoadIsCachedAndUnknownNamesLogOneError) {
    auto a = AudioClips::Load("hit_ball");
    // Compares pointers: the second load must hand back the same object, not an equal one.
    EXPECT_EQ(AudioClips::Load("hit_ball"), a);
    engine::log::LogCapture capture;
    EXPECT_EQ(AudioClips::Load("hit_bal"), nullptr);
    EXPECT_EQ(capture.Count(engine::log::Level::Error), 1);
    EXPECT_TRUE(capture.ContainsPrefix("Audio clip 'hit_bal' not found"));
}

TEST(AudioClips, CommentaryIndexNamesClipsThatExistInBothLanguages) {
    std::ifstream in(AudioClips::AssetsDirectory() / "commentary" / "index.json");
    ASSERT_TRUE(in);
    const auto index = nlohmann::json::parse(in);
    const char* const lines[] = {"start_match", "shot_six1", "shot_six2", "shot_six3", "shot_four1",
                                 "shot_four2", "shot_four3", "simpleshot1", "missed_ball1", "missed_ball2",
                                 "missed_ball3", "missed_ball4", "fielding1", "fielding2", "fake_fielding",
                                 "wicket_out1"};
    // Together with the lookup of each line below, equal sizes mean the index holds these lines
    // and no others.
    EXPECT_EQ(index.size(), std::size(lines));
    for (const char* line : lines) {
        ASSERT_TRUE(index.contains(line)) << line;
        for (const char* lang : {"en", "hi"}) {
            const auto& clips = index[line][lang];
            ASSERT_FALSE(clips.empty()) << line << " " << lang;
            for (const auto& c : clips) {
                auto clip = AudioClips::Load(c["clip"].get<std::string>());
                ASSERT_TRUE(clip) << c["clip"];
                EXPECT_GT(clip->length(), 0.3) << c["clip"];
                EXPECT_FALSE(c["text"].get<std::string>().empty());
            }
        }
        // Hindi lines are written in Devanagari (U+0900..U+097F: UTF-8 lead bytes E0 A4/A5).
        const std::string hindi = index[line]["hi"][0]["text"];
        // E0 A4 starts the characters U+0900 to U+093F, which include the Devanagari consonants,
        // so ordinary Hindi text contains it.
        EXPECT_NE(hindi.find("\xE0\xA4"), std::string::npos) << line;
    }
}

// A PCM WAV of `seconds` of silence: 22050 Hz, mono, 16 bit.
void WriteWav(const std::filesystem::path& file, double seconds) {
    // The cast drops a partial sample before doubling, so the size stays a whole number of 2-byte
    // samples. For 1.25 s, 27562.5 becomes 27562 samples and 55124 bytes, short of the asked
    // length by far less than the 1e-3 the test allows.
    const uint32_t rate = 22050, bytes = static_cast<uint32_t>(seconds * rate) * 2;
    std::ofstream out(file, std::ios::binary);
    // Writes the bytes as they lie in memory, which matches WAV's little-endian fields on a
    // little-endian machine.
    auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    // The RIFF size leaves out its own 8-byte header: 4 bytes for "WAVE", 24 for the format chunk
    // and 8 for the data header make 36.
    u32(36 + bytes);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);
    u16(1);
    u32(rate);
    // Bytes per second, then below it the bytes per sample frame: one channel of 2 bytes.
    u32(rate * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(bytes);
    std::string silence(bytes, '\0');
    out.write(silence.data(), bytes);
}

TEST(AudioClips, TheAssetsFolderCanBeMovedWithAnEnvironmentVariable) {
    testing_support::TempDir dir;
    std::filesystem::create_directories(dir.Path() / "sounds");
    std::filesystem::create_directories(dir.Path() / "commentary" / "en");
    WriteWav(dir.Path() / "sounds" / "hit_ball.wav", 0.5);
    WriteWav(dir.Path() / "commentary" / "en" / "x_1.wav", 1.25);
    std::ofstream(dir.Path() / "sounds" / "broken.ogg") << "not a sound";
    setenv("CRICKET_ASSETS", dir.Path().c_str(), 1);
    // Without this, "hit_ball" could come from the cache with the real file's length instead of
    // 0.5 s.
    AudioClips::ClearCache();

    EXPECT_EQ(AudioClips::AssetsDirectory(), dir.Path());
    EXPECT_NEAR(AudioClips::Load("hit_ball")->length(), 0.5, 1e-3);
    EXPECT_NEAR(AudioClips::Load("commentary/en/x_1")->length(), 1.25, 1e-3);
    engine::log::LogCapture capture;
    // The file exists but cannot be read as sound; it must fail just as a missing one does, with a
    // null clip and one error.
    EXPECT_EQ(AudioClips::Load("broken"), nullptr);
    EXPECT_EQ(AudioClips::Load("crowd"), nullptr);  // only in the real assets folder
    EXPECT_EQ(capture.Count(engine::log::Level::Error), 2);
    unsetenv("CRICKET_ASSETS");
    AudioClips::ClearCache();
}

}  // namespace
