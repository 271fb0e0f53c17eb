/*
 * Turns the advert name held in whichAd into a reward kind.
 */
#include "game/economy/RewardKind.h"

#include "game/gameplay/Constants.h"

std::optional<RewardKind> RewardInFlight() { return RewardKindOf(Constants::whichAd); }
