#pragma once
// Pays a watched rewarded advert to the one handler of the reward kind that asked for it
// (Constants::whichAd). Each handler is an operation of a component on its screen; the
// screen need not be showing. A kind with no row, or whose handler is not there, logs and
// grants nothing.
#include <string_view>

#include "game/core/RewardKind.h"

namespace RewardDispatch {

inline constexpr int kMiniGame = -1;   // the mini-game controller
inline constexpr int kOpenWheel = -2;  // the prize wheel's screen while it is open

struct Row {
    RewardKind kind;
    int screen;                  // registry screen holding the handler, or one of the two below
    std::string_view component;  // the class whose handler is called
    std::string_view handler;    // the operation called
};

// The kinds in the order they are matched.
const Row* Find(std::string_view kind);
// Called once per earned reward (MenuManager::GaveRewardToUser).
void GaveRewardToUser();

}  // namespace RewardDispatch
