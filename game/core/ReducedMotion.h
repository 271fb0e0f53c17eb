#pragma once
// Reduced motion ("ReducedMotion" 1): no screen shake, no jelly, scaling or turning
// transitions, no camera cuts and no slow motion; fades stay. Each place that moves the
// picture asks here.
#include "game/core/Constants.h"
#include "game/core/PrefKeys.h"

namespace reduced_motion {

inline bool On() { return Constants::GetPref(PrefKeys::ReducedMotion) == 1; }

}  // namespace reduced_motion
