// The players' animation graphs in the batting scene and in the mini game: one builder
// each for the batsman's swing and the bowler's run-up, with what each scene's own
// components answer to (its parameters, its events) and the poses its swing ends in.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "scenes/gameplay/CharacterBuilder.h"
#include "scenes/minigame/MiniGameWorld.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::AnimatorCondition;
using engine::AnimatorController;

// The %g format keeps six significant digits and drops trailing zeros, so 1.0f prints as "1" and
// 0.15f as "0.15". Without that, float rounding would show in the expected texts.
std::string Number(float x) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(x));
    return text;
}

std::string Keys(const char* what, const std::vector<engine::Keyframe<engine::Vec3>>& keys) {
    std::string out;
    for (const auto& k : keys)
        out += std::string(" ") + what + "@" + Number(k.time) + "(" + Number(k.value.x) + "," + Number(k.value.y) +
               "," + Number(k.value.z) + ")";
    return out;
}

// The whole graph as text: parameters; each state with its clip's keys and events; the
// transitions with their conditions.
std::string Describe(const AnimatorController& c) {
    // Both tables are indexed by the enum's numeric value, so their order must follow the enum
    // declarations, and a new enumerator needs an entry here before it is used.
    static const char* kTypes[] = {"float", "bool", "trigger"};
    static const char* kModes[] = {"if", "ifnot", ">", "<"};
    std::string out = "parameters:";
    for (const auto& p : c.parameters()) out += " " + p.name + ":" + kTypes[static_cast<int>(p.type)];
    for (const auto& s : c.states()) {
        out += "\nstate " + s.name + " " + Number(s.clip->length()) + "s" + (s.loop ? " loop" : "");
        for (const auto& t : s.clip->tracks())
            out += "\n  [" + t.path + "]" + Keys("pos", t.position) + Keys("euler", t.euler);
        for (const auto& e : s.clip->events()) out += "\n  event " + e.functionName + "@" + Number(e.time);
    }
    for (const auto& t : c.transitions()) {
        // A negative source index stands for a transition from any state and must not be used to
        // index the states.
        out += "\n" + (t.from < 0 ? std::string("any") : c.states()[t.from].name) + " -> " + c.states()[t.to].name;
        for (const AnimatorCondition& k : t.conditions)
            out += std::string(" ") + kModes[int(k.mode)] + " " + k.parameter;
        // Instant transitions print no blend, so its absence in an expected text means a duration
        // of 0.
        if (t.duration > 0) out += " blend " + Number(t.duration);
    }
    return out;
}

// The player needs an Animator with a controller, as both are dereferenced unchecked.
std::string Graph(const engine::GameObject& player) {
    return Describe(*player.GetComponent<engine::Animator>()->controller());
}

// The whole description is compared, so a change to any printed key, event or transition fails.
// PlayShot falls at 0.15, the time of the middle arm key, and the swing goes back once Batting is
// false.
TEST(PlayerGraphs, TheBattingScenesBatsmanSwingsWhileBattingAndStrikesWithPlayShot) {
    testing_support::TestWorld t;
    EXPECT_EQ(Graph(scenes::gameplay::BuildBatsman(t.world)),
              "parameters: Blend:float Batting:bool Disoppoint:trigger Celebrate:trigger\n"
              "state Stance 1s loop\n"
              "  [Arms] euler@0(0,0,0)\n"
              "  [Arms/Bat] euler@0(0,0,-12)\n"
              "state Shot 0.6s\n"
              "  [Arms] euler@0(0,0,0) euler@0.15(0,-80,0) euler@0.6(0,-140,0)\n"
              "  [Arms/Bat] euler@0(-100,0,-12) euler@0.15(-20,0,-12) euler@0.6(40,0,-12)\n"
              "  event PlayShot@0.15\n"
              "Stance -> Shot if Batting\n"
              "Shot -> Stance ifnot Batting blend 0.2");
}

// The strike keys match the batting scene's up to 0.15; after that the arms end at -150 instead of
// -140 and the bat at 50 instead of 40. ResetBatsman fires at 0.6, the end of the clip, and Idle
// leads back to the stance.
TEST(PlayerGraphs, TheMiniGamesBatsmanSwingsFurtherOnItsTriggersAndResetsAtTheEnd) {
    testing_support::TestWorld t;
    const scenes::minigame::People people = scenes::minigame::BuildPeople(t.world);
    EXPECT_EQ(Graph(*people.batsman),
              "parameters: Shot:trigger Idle:trigger\n"
              "state Stance 1s loop\n"
              "  [Arms] euler@0(0,0,0)\n"
              "  [Arms/Bat] euler@0(0,0,-12)\n"
              "state Shot 0.6s\n"
              "  [Arms] euler@0(0,0,0) euler@0.15(0,-80,0) euler@0.6(0,-150,0)\n"
              "  [Arms/Bat] euler@0(-100,0,-12) euler@0.15(-20,0,-12) euler@0.6(50,0,-12)\n"
              "  event Shot@0.15\n"
              "  event ResetBatsman@0.6\n"
              "Stance -> Shot if Shot\n"
              "Shot -> Stance if Idle blend 0.2");
}

// Only the parts that differ between the bowlers are searched for, so their run-up keys can be
// tuned without touching this test. Each full text is printed on failure.
TEST(PlayerGraphs, EachScenesBowlerRunsUpOnItsOwnTriggerAndReleasesWithItsOwnEvent) {
    testing_support::TestWorld t;
    const std::string match = Graph(*scenes::gameplay::BuildBowler(t.world).bowler);
    const std::string mini = Graph(*scenes::minigame::BuildPeople(t.world).bowler);
    EXPECT_NE(match.find("parameters: FastBowl:trigger Idle:trigger\n"), std::string::npos) << match;
    EXPECT_NE(match.find("event Bowling@"), std::string::npos) << match;
    // The two transitions must follow each other directly. A blend on the first would print text
    // before the line break and stop this match.
    EXPECT_NE(match.find("Idle -> FastBowl if FastBowl\nany -> Idle if Idle"), std::string::npos) << match;
    EXPECT_EQ(match.find("ResetBowler"), std::string::npos) << match;
    EXPECT_NE(mini.find("parameters: Bowl:trigger Idle:trigger\n"), std::string::npos) << mini;
    EXPECT_NE(mini.find("event ResetBowler@0.05"), std::string::npos) << mini;
    EXPECT_NE(mini.find("event Bowl@"), std::string::npos) << mini;
    EXPECT_NE(mini.find("Idle -> Bowl if Bowl\nany -> Idle if Idle"), std::string::npos) << mini;
}

}  // namespace
