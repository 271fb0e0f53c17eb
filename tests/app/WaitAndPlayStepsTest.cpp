// The steps that wait a number of seconds of game time for something (until-screen,
// until-button, until-wheel-stops) and the steps that play a scene with a bot (bat,
// drill, mini), each family stepped by hand in a world of its own.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/script/ScriptStep.h"
#include "engine/core/World.h"
#include "tests/support/TestWorld.h"

namespace {

using namespace app::script;

std::unique_ptr<Step> Parse(const std::string& name, const std::vector<std::string>& words, std::string& error) {
    StepArguments args;
    args.words = words;
    for (const std::string& word : words) args.rest += (args.rest.empty() ? "" : " ") + word;
    return StepRegistry::Instance().Parse(name, args, error);
}

// Ticks `step` once a frame until it ends or `frames` have gone by.
StepState TickUntilEnd(Step& step, testing_support::TestWorld& t, int frames, std::string& why, int& ticked) {
    for (ticked = 1; ticked <= frames; ++ticked) {
        t.Frames(1);
        if (const StepState s = step.Tick(t.world, why); s != StepState::Running) return s;
    }
    return StepState::Running;
}

TEST(WaitWithinSteps, GiveUpOnceTheirGameTimeHasGoneByAndSayWhatDidNotHappen) {
    struct Case {
        const char* name;
        std::vector<std::string> words;
        const char* why;
        int lastFrame;  // the frame it fails in
    };
    const Case cases[] = {
        {"until-screen", {"19", "0.5"}, "screen 19 did not show within 0.500000 s of game time", 31},
        {"until-button",
         {"0.25", "No", "Such", "Button"},
         "no active button named or labelled \"No Such Button\" within 0.250000 s of game time",
         16},
        // Nothing to wait for: no wheel is open.
        {"until-wheel-stops", {"5"}, "the prize wheel is not open", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing_support::TestWorld t;
        std::string error, why;
        std::unique_ptr<Step> step = Parse(c.name, c.words, error);
        ASSERT_NE(step, nullptr) << error;
        int ticked = 0;
        EXPECT_EQ(TickUntilEnd(*step, t, 600, why, ticked), StepState::Failed);
        EXPECT_EQ(why, c.why);
        EXPECT_EQ(ticked, c.lastFrame);
    }
}

TEST(PlaySteps, TakeOneSkillFromZeroToOneAndSayWhichStepRefusedIt) {
    for (const char* name : {"bat", "drill", "mini"}) {
        SCOPED_TRACE(name);
        for (const std::vector<std::string>& words : std::vector<std::vector<std::string>>{
                 {}, {"1.5"}, {"-0.1"}, {"fast"}, {"1", "2"}, {"nan"}, {"inf"}, {"0.5x"}, {"1e-400"}}) {
            std::string error;
            EXPECT_EQ(Parse(name, words, error), nullptr) << (words.empty() ? "" : words[0]);
            EXPECT_EQ(error, std::string(name) + " needs a skill from 0 to 1 (usage: " + name + " SKILL)");
        }
        for (const char* skill : {"0", "1", "0.35"}) {
            std::string error;
            EXPECT_NE(Parse(name, {skill}, error), nullptr) << skill << ": " << error;
        }
    }
}

TEST(PlaySteps, WaitForTheirSceneWithoutPuttingABotIn) {
    const std::pair<const char*, const char*> steps[] = {
        {"bat", "Script Batting Bot"}, {"drill", "Script Drill Bot"}, {"mini", "Script Mini Game Bot"}};
    for (const auto& [name, bot] : steps) {
        SCOPED_TRACE(name);
        testing_support::TestWorld t;
        std::string error, why;
        std::unique_ptr<Step> step = Parse(name, {"0.8"}, error);
        ASSERT_NE(step, nullptr) << error;
        int ticked = 0;
        EXPECT_EQ(TickUntilEnd(*step, t, 120, why, ticked), StepState::Running) << why;
        EXPECT_EQ(t.world.Find(bot), nullptr) << "no bot without its scene";
    }
}

}  // namespace
