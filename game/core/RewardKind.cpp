/*
 * Looks up the stored advert name afresh on each call.
 */
#include "game/core/RewardKind.h"

#include "game/core/Constants.h"

std::optional<RewardKind> RewardInFlight() { return RewardKindOf(Constants::whichAd); }
