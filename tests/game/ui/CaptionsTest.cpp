// Captions: every commentary line traced and shown in its language while the setting is
// on, the main sound cues with their own setting, nothing at all with both off.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/audio/AudioClips.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Trace.h"
#include "engine/ui/Text.h"
#include "game/core/CommentarySystem.h"
#include "game/core/PrefKeys.h"
#include "game/core/SoundManager.h"
#include "game/ui/Captions.h"
#include "tests/support/TestWorld.h"

namespace {

// A scene with the commentary, the sound effects and the caption bar, for one choice of settings.
// The settings are written before the components are added, so they hold from the first frame.
struct CaptionWorld : testing_support::TestWorld {
    CaptionWorld(int lines, int cues, int language) {
        engine::Trace::OpenMemory();
        prefs.SetInt(PrefKeys::CommentaryManager, 1);
        prefs.SetInt(PrefKeys::SoundManager, 1);
        prefs.SetInt(PrefKeys::LanguageIndex, language);
        prefs.SetInt(PrefKeys::Captions, lines);
        prefs.SetInt(PrefKeys::SoundCaptions, cues);
        engine::GameObject& voice = Object("Commentary");
        commentary = &voice.AddComponent<CommentarySystem>();
        commentary->playSound = voice.AddComponent<engine::AudioSource>();
        // EXPECT and not ASSERT, because a fatal assertion returns from its function and cannot be
        // used in a constructor.
        EXPECT_TRUE(CommentarySystem::FillFromIndex(*commentary));
        engine::GameObject& effects = Object("Sound");
        sound = &effects.AddComponent<SoundManager>();
        engine::GameObject& bar = Object("Captions");
        panel = &Object("CaptionPanel");
        // The component sits on the bar and not on the panel it shows and hides, so switching the
        // panel off does not switch the captions off.
        captions = &bar.AddComponent<Captions>();
        captions->panel = panel;
        captions->line = &panel->AddComponent<engine::Text>();
        panel->SetActive(false);
        Frames(1);
    }
    // The trace is shared by the whole process, so each world closes the one it opened before the
    // next case starts its own.
    ~CaptionWorld() { engine::Trace::Close(); }
    // The traced captions as "lang: text" (with "[cue]" for a sound's).
    std::vector<std::string> Traced() const {
        std::vector<std::string> out;
        // Each trace line is a JSON object, and other events are skipped. A sound's caption comes
        // out as "en: BOWLER RUNS IN [bowler]", a spoken one without the brackets.
        for (const auto& line : engine::Trace::Lines()) {
            auto j = nlohmann::json::parse(line);
            if (j["ev"] != "caption") continue;
            std::string entry = j["lang"].get<std::string>() + ": " + j["text"].get<std::string>();
            if (j.contains("cue")) entry += " [" + j["cue"].get<std::string>() + "]";
            out.push_back(entry);
        }
        return out;
    }
    CommentarySystem* commentary = nullptr;
    SoundManager* sound = nullptr;
    Captions* captions = nullptr;
    engine::GameObject* panel = nullptr;
};

// Language 0 is English and 1 is Hindi. The traced captions are compared in order, so a case with
// both settings on lists the cue before the spoken parts.
struct CaptionCase {
    int captions, cues, language;
    std::vector<std::string> traced;  // after "shot_six1" and the bowler's run-up
};

TEST(Captions, EachLineIsCaptionedInItsLanguageOnlyWithTheSettingOn) {
    const std::vector<CaptionCase> cases = {
        {0, 0, 0, {}},
        {1, 0, 0, {"en: That is huge!", "en: It's gone all the way for six!"}},
        {1, 0, 1, {"hi: क्या शॉट है!", "hi: गेंद सीधे स्टेडियम के बाहर, छक्का!"}},
        {0, 1, 0, {"en: BOWLER RUNS IN [bowler]"}},
        {0, 1, 1, {"hi: गेंदबाज़ दौड़ रहा है [bowler]"}},
        {1, 1, 0, {"en: BOWLER RUNS IN [bowler]", "en: That is huge!", "en: It's gone all the way for six!"}},
    };
    for (const CaptionCase& c : cases) {
        SCOPED_TRACE("captions " + std::to_string(c.captions) + ", cues " + std::to_string(c.cues) + ", language " +
                     std::to_string(c.language));
        CaptionWorld t(c.captions, c.cues, c.language);
        t.sound->PlaySound("bowler");
        // Played in every case, so even with cues on it must add nothing to the trace.
        t.sound->PlaySound("button_clicked");  // no cue of the main ones
        t.commentary->PlayCommentrySound("shot_six1");
        t.Frames(1);
        // One frame is enough for the first caption to appear. With nothing expected, the panel
        // must stay hidden as it began.
        EXPECT_EQ(t.panel->activeSelf(), !c.traced.empty());
        // The one spoken line has two parts, traced one after the other, so the time has to cover
        // both and the clearing of the panel.
        t.Seconds(8);
        EXPECT_EQ(t.Traced(), c.traced);
        EXPECT_FALSE(t.panel->activeSelf()) << "the caption goes once the line is over";
    }
}

TEST(Captions, TheBarShowsTheLineBeingSpokenWithACueBesideIt) {
    CaptionWorld t(1, 1, 0);
    t.commentary->PlayCommentrySound("shot_six1");
    t.Frames(1);
    EXPECT_EQ(t.captions->line->text, "That is huge!");
    EXPECT_TRUE(t.panel->activeSelf());
    // A cue during the line does not hide it.
    t.sound->PlaySound("crowd_six");
    // The cue is added after the spoken words, two spaces on and in brackets, and the words
    // themselves stay.
    t.Frames(1);
    EXPECT_EQ(t.captions->line->text, "That is huge!  [CROWD ROARS]");
}

TEST(Captions, EveryRecordedLineHasItsWordsInTheCatalogue) {
    // Reads the real index from the assets directory, so a recording added without its words fails
    // here.
    std::ifstream in(engine::AudioClips::AssetsDirectory() / "commentary" / "index.json");
    ASSERT_TRUE(in);
    const nlohmann::json index = nlohmann::json::parse(in);
    // A line with no entry for a language counts as an empty list and passes. A part that is there
    // but has no text, or an empty one, fails.
    for (const auto& [id, line] : index.items())
        for (const char* language : {"en", "hi"})
            for (const auto& part : line.value(language, nlohmann::json::array()))
                EXPECT_FALSE(part.value("text", "").empty()) << id << " " << language;
}

}  // namespace
