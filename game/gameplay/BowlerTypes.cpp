#include "game/gameplay/BowlerTypes.h"

namespace {

// Pace bowlers move it through the air and off the seam; spinners turn it off the pitch,
// the off-spinner into the right-hander, the leg-spinner away from him.
constexpr BowlerKind kBowlers[] = {
    {BowlerType::Fast, "fast", 135, 150, false, 2.0f, 1.5f, 0, 0, true},
    {BowlerType::FastMedium, "fast_medium", 125, 135, false, 3.0f, 2.0f, 0, 0, true},
    {BowlerType::Medium, "medium", 115, 125, false, 4.0f, 2.5f, 0, 0, true},
    {BowlerType::OffSpin, "off_spin", 80, 90, true, 0, 0, 7.0f, +1, false},
    {BowlerType::LegSpin, "leg_spin", 75, 88, true, 0, 0, 9.0f, -1, false},
};

}  // namespace

std::span<const BowlerKind> AllBowlers() { return kBowlers; }

const BowlerKind& Bowler(BowlerType type) { return kBowlers[static_cast<int>(type)]; }

const char* LengthId(Length length) {
    switch (length) {
        case Length::Yorker:
            return "yorker";
        case Length::Full:
            return "full";
        case Length::Good:
            return "good";
        case Length::Short:
            return "short";
        case Length::Bouncer:
            return "bouncer";
    }
    return "";
}

LengthRange MetresFromStumps(Length length) {
    switch (length) {
        case Length::Yorker:
            return {0.8f, 1.8f};
        case Length::Full:
            return {2.0f, 4.0f};
        case Length::Good:
            return {4.5f, 6.5f};
        case Length::Short:
            return {7.0f, 8.5f};
        case Length::Bouncer:
            return {9.0f, 11.0f};
    }
    return {5, 5};
}
