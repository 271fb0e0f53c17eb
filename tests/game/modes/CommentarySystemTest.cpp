// The commentator on the real catalogue: the stored language picks the recordings, the
// stored switch silences it, and a line's clips follow one another on game time.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Trace.h"
#include "engine/core/World.h"
#include "game/core/CommentarySystem.h"
#include "game/core/PrefKeys.h"
#include "tests/support/TestWorld.h"

namespace {

// A world with one commentator whose switch and language are stored beforehand, plus readers for
// the clips it started and the languages it traced.
struct Commentator : testing_support::TestWorld {
    Commentator(int on, int language) {
        engine::Trace::OpenMemory();
        // Stored before the component exists, so it finds them when it starts.
        prefs.SetInt(PrefKeys::CommentaryManager, on);
        prefs.SetInt(PrefKeys::LanguageIndex, language);
        engine::GameObject& voice = Object("Commentary");
        commentary = &voice.AddComponent<CommentarySystem>();
        commentary->playSound = voice.AddComponent<engine::AudioSource>();
        // EXPECT rather than ASSERT, since an ASSERT returns from the function and cannot be used
        // in a constructor.
        EXPECT_TRUE(CommentarySystem::FillFromIndex(*commentary));
        // Gives the new component a frame to start before a test asks it to speak.
        Frames(1);
    }
    ~Commentator() {
        engine::Trace::Close();
        // The time scale is global. Without this reset, a test that failed while frozen would
        // leave later ones standing still.
        engine::Time::SetTimeScale(1);
    }
    // Clips started on the commentary channel, oldest first.
    std::vector<std::string> Played() {
        std::vector<std::string> out;
        // The source name is that of the object made in the constructor, which keeps other sounds
        // out of the list.
        for (const auto& e : world.Service<engine::AudioSystem>().events())
            if (e.kind == engine::AudioEvent::Kind::Play && e.source == "Commentary") out.push_back(e.clip);
        return out;
    }
    // The language of each "commentary" event in the trace, read separately from the audio events
    // so that the two can be checked against each other.
    std::vector<std::string> TracedLanguages() const {
        std::vector<std::string> out;
        for (const auto& line : engine::Trace::Lines()) {
            auto j = nlohmann::json::parse(line);
            if (j["ev"] == "commentary") out.push_back(j["language"]);
        }
        return out;
    }
    CommentarySystem* commentary = nullptr;
};

struct LanguageCase {
    int on;
    int language;
    std::vector<std::string> clips;  // what "shot_six1" speaks, in order
    // One entry for a whole line, not for each clip: the two English clips trace a single "en".
    std::vector<std::string> traced;
};

TEST(CommentarySystem, TheStoredLanguagePicksTheRecordingsAndTheSwitchSilencesThem) {
    const std::vector<LanguageCase> cases = {
        {1, 0, {"commentary/en/shot_six1_1", "commentary/en/shot_six1_2"}, {"en"}},
        {1, 1, {"commentary/hi/shot_six1_1", "commentary/hi/shot_six1_2"}, {"hi"}},
        {0, 0, {}, {}},
        {0, 1, {}, {}},
        {2, 0, {}, {}},   // only 1 is on
        {1, -1, {}, {}},  // the remote configuration's "no commentary"
        {1, 2, {}, {}},
    };
    for (const LanguageCase& c : cases) {
        SCOPED_TRACE("on " + std::to_string(c.on) + ", language " + std::to_string(c.language));
        // A new world for each case, so the clips and trace lines of one case do not count in the
        // next.
        Commentator t(c.on, c.language);
        t.commentary->PlayCommentrySound("shot_six1");
        // Time for the second clip to follow the first, and for a silent case to show that nothing
        // starts late.
        t.Seconds(8);
        EXPECT_EQ(t.Played(), c.clips);
        EXPECT_EQ(t.TracedLanguages(), c.traced);
    }
}

TEST(CommentarySystem, EveryLineTheGameAsksForIsSpokenInBothLanguages) {
    const char* ids[] = {"start_match", "shot_six1",   "shot_six2",     "shot_six3",    "shot_four1",   "shot_four2",
                         "shot_four3",  "simpleshot1", "missed_ball1",  "missed_ball2", "missed_ball3", "missed_ball4",
                         "fielding1",   "fielding2",   "fake_fielding", "wicket_out1"};
    for (int language : {0, 1}) {
        Commentator t(1, language);
        const std::string folder = language == 0 ? "commentary/en/" : "commentary/hi/";
        for (const char* id : ids) {
            // The list keeps growing within a language, so each line is judged by what it adds. No
            // time passes between requests, so only the first clip of each is heard.
            const size_t before = t.Played().size();
            t.commentary->PlayCommentrySound(id);
            const std::vector<std::string> played = t.Played();
            // Must hold before back() is used, which needs a list that is not empty.
            ASSERT_EQ(played.size(), before + 1) << id << " in language " << language;
            EXPECT_EQ(played.back(), folder + id + "_1");
        }
    }
}

TEST(CommentarySystem, ANewLineCutsTheOldOneShortAndStartsFromItsFirstClip) {
    Commentator t(1, 0);
    t.commentary->PlayCommentrySound("start_match");
    t.Frames(2);
    t.commentary->PlayCommentrySound("wicket_out1");
    // Long enough for a leftover second clip of the opening line to show up. Only the wicket line
    // may continue, so start_match_2 must be absent.
    t.Seconds(10);
    EXPECT_EQ(t.Played(), (std::vector<std::string>{"commentary/en/start_match_1", "commentary/en/wicket_out1_1",
                                                    "commentary/en/wicket_out1_2"}));
}

TEST(CommentarySystem, TheNextClipWaitsWhileTheMatchIsFrozen) {
    Commentator t(1, 1);
    t.commentary->PlayCommentrySound("shot_four1");
    // Frozen after the first clip has started, so only the follow-up is left waiting.
    engine::Time::SetTimeScale(0);
    // Frames still run here but game time stands still, so a follow-up timed on the real clock
    // would be caught.
    t.Seconds(10);
    EXPECT_EQ(t.Played().size(), 1u);
    engine::Time::SetTimeScale(1);
    // Once time moves again the line resumes with its second clip and does not repeat the first.
    t.Seconds(10);
    EXPECT_EQ(t.Played(), (std::vector<std::string>{"commentary/hi/shot_four1_1", "commentary/hi/shot_four1_2"}));
}

}  // namespace
