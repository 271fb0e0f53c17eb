// The batsman's clip for a swing: the stick's direction, strength and loft pick the shot,
// and a swing graded early or late shows the miss instead.
#include <gtest/gtest.h>

#include <string>

#include "game/gameplay/ShotClipChoice.h"

namespace {

// Loft is decided first, then strength, then direction: at -60 degrees a band of 0.2 gives
// Defence, but the same stick with loft gives Loft.
TEST(ShotClipChoice, TheStickPicksTheShot) {
    struct Case {
        int angle;
        float band;
        bool lofted;
        const char* clip;
    };
    // The angles sit on both sides of each border: 12 is still Drive and 13 CoverDrive, 40 is
    // CoverDrive and 41 Cut, -45 is Pull and -46 Sweep.
    const Case cases[] = {
        {0, 1.0f, false, "Drive"},       {12, 0.6f, false, "Drive"},      {-12, 0.6f, false, "Drive"},
        {13, 0.8f, false, "CoverDrive"}, {40, 0.8f, false, "CoverDrive"}, {41, 0.8f, false, "Cut"},
        {70, 0.4f, false, "Cut"},        {-13, 0.8f, false, "Pull"},      {-45, 1.0f, false, "Pull"},
        {-46, 1.0f, false, "Sweep"},     {-70, 0.4f, false, "Sweep"},     {30, 0.2f, false, "Defence"},
        {-60, 0.2f, false, "Defence"},   {-60, 0.2f, true, "Loft"},       {50, 1.0f, true, "Loft"},
    };
    // Converting to std::string compares the text; two char pointers would be compared by address.
    for (const Case& c : cases)
        EXPECT_EQ(std::string(ShotClipFor(c.angle, c.band, c.lofted)), c.clip)
            << c.angle << " deg, band " << c.band << (c.lofted ? ", lofted" : "");
}

// Perfect, Good and Okay pass the chosen clip through unchanged, while the nothing flag replaces
// it with Miss even for a Perfect grade.
TEST(ShotClipChoice, AMistimedSwingShowsTheMiss) {
    struct Case {
        ShotGrade grade;
        bool nothing;
        const char* clip;
    };
    const Case cases[] = {
        {ShotGrade::Perfect, false, "Pull"},   {ShotGrade::Good, false, "Pull"},
        {ShotGrade::Okay, false, "Pull"},      {ShotGrade::TooEarly, false, "SwingEarly"},
        {ShotGrade::Late, false, "SwingLate"}, {ShotGrade::Perfect, true, "Miss"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(std::string(GradedClipFor("Pull", c.grade, c.nothing)), c.clip) << static_cast<int>(c.grade);
}

}  // namespace
