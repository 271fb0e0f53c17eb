#pragma once
// A match played for something above the modes (a tournament fixture). While `active`, the
// innings' end opens none of the mode's result screens: it is raised as `ended` with how
// the innings finished and how long the mode's own screen would have waited, and the
// answer (connected in GameWiring) takes it from there.
#include "game/core/Signal.h"

namespace MatchHandOff {

struct InningsEnd {
    bool won = false;  // the target reached
    bool out = false;  // the wicket fell
    int runs = 0, balls = 0;
    float delay = 0;  // seconds the mode's own result screen would have waited
};

inline bool active = false;
inline Signal<const InningsEnd&> ended;

}  // namespace MatchHandOff
