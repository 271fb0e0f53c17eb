#include "game/gameplay/OneButtonAim.h"

#include <cmath>

#include "game/core/Constants.h"
#include "game/core/PrefKeys.h"

namespace one_button {

engine::Vec2 AimForLine(float lateral) {
    if (!std::isfinite(lateral)) lateral = 0;
    const float x = engine::Clamp(lateral / kLineSpread, -1, 1) * kWidestAim;
    // |x| + |y| = 1: the strongest band, whichever way it goes.
    return {x, 1 - std::abs(x)};
}

bool On() { return Constants::GetPref(PrefKeys::OneButtonBatting) == 1; }

}  // namespace one_button
