/*
 * Matches the selected mode's id against the name ModeId gives.
 */
#include "game/core/MatchMode.h"

#include "game/core/Constants.h"

bool IsMode(MatchMode mode) { return Constants::selectedMode == ModeId(mode); }
