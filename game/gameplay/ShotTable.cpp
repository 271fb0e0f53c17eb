/*
 * Finds a strike's forces and commentary by grade and band, and draws each force from its row's
 * range.
 */
#include "game/gameplay/ShotTable.h"

#include "engine/core/Random.h"

namespace {

constexpr ShotRow kShots[] = {
    {ShotGrade::Perfect, 1.0f, ShotClip::Six, {650, 690}, {250, 330}, ShotClip::Six},
    {ShotGrade::Good, 1.0f, ShotClip::Four, {650, 660}, {160, 190}, ShotClip::Four},
    {ShotGrade::Okay, 1.0f, ShotClip::Missed, {430, 440}, {200, 220}, ShotClip::Missed},
    {ShotGrade::Perfect, 0.8f, ShotClip::Four, {580, 590}, {80, 110}, ShotClip::Four},
    {ShotGrade::Good, 0.8f, ShotClip::Four, {620, 630}, {140, 160}, ShotClip::Four},
    {ShotGrade::Okay, 0.8f, ShotClip::Missed, {470, 500}, {170, 185}, ShotClip::Missed},
    {ShotGrade::Perfect, 0.6f, ShotClip::Four, {550, 550}, {80, 110}, ShotClip::Four},
    {ShotGrade::Good, 0.6f, ShotClip::Simple, {360, 370}, {170, 185}, ShotClip::Missed},
    {ShotGrade::Okay, 0.6f, ShotClip::Simple, {470, 500}, {170, 185}, ShotClip::None},
};

}  // namespace

// Equal ends return before the generator is touched, so {550, 550} gives 550 and uses up no random
// number.
int ForceRange::Draw() const { return min == max ? min : engine::Random::Range(min, max); }

const ShotRow* FindShot(ShotGrade grade, float band) {
    // The band is compared exactly, so it must be the very float in the row: a computed value one
    // rounding step from 0.8f finds nothing.
    for (const ShotRow& row : kShots)
        if (grade == row.grade && band == row.band) return &row;
    return nullptr;
}
