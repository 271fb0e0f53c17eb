/*
 * Turns the logged scoring shots into drawable lines, one for each shot and in the same order,
 * with length, colour and end mark already settled.
 */
#include "game/records/WagonWheel.h"

#include <algorithm>

namespace WagonWheel {

engine::Color ColorFor(int runs, bool four, bool six) {
    if (six) return engine::Color::Hex(0xe0409a);   // magenta
    if (four) return engine::Color::Hex(0xf2c230);  // gold
    switch (runs) {
        case 1:
            return engine::Color::Hex(0xf4f4f4);  // white
        case 2:
            return engine::Color::Hex(0x5ec8f2);  // sky blue
        default:
            return engine::Color::Hex(0x7ee07e);  // green: three or more run
    }
}

std::vector<Line> Lines(const InningsLog::Innings& innings) {
    std::vector<Line> out;
    for (const InningsLog::Shot& s : innings.shots) {
        const bool boundary = s.four || s.six;
        // Only boundaries touch the rim. A run shot of 13 m reaches 13 / 65 = 0.2; one of 70 m
        // stops at 0.95, and a tiny one still shows at 0.08.
        const float reach = boundary ? 1.0f : std::clamp(s.metres / kRopeMetres, 0.08f, 0.95f);
        out.push_back({s.angleDegrees, reach, ColorFor(s.runs, s.four, s.six), s.six ? 6 : s.four ? 4 : 0});
    }
    return out;
}

}  // namespace WagonWheel
