#pragma once
// A match pauses when the window loses the focus: the match's pause button is pressed for
// the player, as long as it is there to press (between a struck ball and the next run-up
// it is hidden, and the match is not paused then either).
#include "engine/core/Component.h"

class FocusPause : public engine::Component {
public:
    void OnApplicationPause(bool paused) override;
};
