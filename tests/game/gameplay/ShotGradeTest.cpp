// The names a shot grade goes by: the routine the bindings call and the commentary
// indication the force chooser reads back.
#include <gtest/gtest.h>

#include "game/core/ShotGrade.h"
#include "game/gameplay/ShotTable.h"

namespace {

// An empty commentary marks a grade that has no name there; the loop below then skips the reverse
// lookup for it.
struct NameCase {
    ShotGrade grade;
    const char* routine;
    const char* commentary;
};

TEST(ShotGradeNames, EachGradeHasItsRoutineAndOnlyStruckGradesHaveACommentaryName) {
    // Okay is the odd one: its routine is OkayShot but its commentary name is Ok, so the two can't
    // be derived from each other.
    const NameCase cases[] = {
        {ShotGrade::TooEarly, "TooEarlyShot", ""}, {ShotGrade::Okay, "OkayShot", "Ok"},
        {ShotGrade::Good, "GoodShot", "Good"},     {ShotGrade::Perfect, "PerfectShot", "Perfect"},
        {ShotGrade::Late, "LateShot", ""},
    };
    for (const NameCase& c : cases) {
        SCOPED_TRACE(c.routine);
        EXPECT_STREQ(ShotRoutine(c.grade), c.routine);
        EXPECT_STREQ(CommentaryGrade(c.grade), c.commentary);
        if (*c.commentary) EXPECT_EQ(GradeOfCommentary(c.commentary), c.grade);
    }
}

// The lookup is exact and case-sensitive: "Okay" fails because the commentary name is "Ok", and
// "perfect" fails on its first letter.
TEST(ShotGradeNames, AnythingButAStruckGradesNameFindsNoShot) {
    for (const char* text : {"", "Okay", "perfect", "PerfectShot", "Late"}) {
        EXPECT_FALSE(GradeOfCommentary(text)) << text;
    }
    EXPECT_EQ(FindShot(ShotGrade::Late, 1.0f), nullptr);
    EXPECT_EQ(FindShot(ShotGrade::Perfect, 0.4f), nullptr) << "the two lowest bands have no row";
    // This has to be an ASSERT, since the next line dereferences the row. The row exists, yet its
    // clip is Missed.
    ASSERT_NE(FindShot(ShotGrade::Okay, 0.8f), nullptr);
    EXPECT_EQ(FindShot(ShotGrade::Okay, 0.8f)->clip, ShotClip::Missed);
}

}  // namespace
