#pragma once
// What a struck ball is given, by the swing's grade and the joystick's strength band:
// the drive along the ball's heading and the lift, in newtons for the one physics step
// the strike lasts (the grade's multiplier scales both again), and the commentary.
// The two lowest bands set their forces as the band is chosen and have no row.
#include "game/core/ShotGrade.h"

// The commentary families; each has numbered clips that play in turn.
enum class ShotClip { None, Six, Four, Missed, Simple };

struct ForceRange {
    int min, max;  // drawn from [min, max); min == max is that force, with no draw
    int Draw() const;
};

struct ShotRow {
    ShotGrade grade;  // a struck grade: perfect, good or okay
    float band;       // Constants::shortNumber
    ShotClip clip;    // the commentary played
    ForceRange drive, lift;
    ShotClip advances;  // the family whose next clip comes up
};

// A loft armed on the loft meter overrides grade and band.
inline constexpr ShotRow kLoftedShot{ShotGrade::Perfect, 0, ShotClip::Six, {550, 550}, {400, 400}, ShotClip::None};

// The row of `grade` at `band`; null when there is none.
const ShotRow* FindShot(ShotGrade grade, float band);
