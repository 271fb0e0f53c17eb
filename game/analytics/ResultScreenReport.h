#pragma once
// What a result screen reports as it opens: the match's end ("Matches_Info" with
// "endMatch"), the challenge level won once ("Levels" "ended"), and the beat-your-best
// high score. The lost screen (3) reports nothing. Sits on the result screen itself.
#include "engine/core/Component.h"

class ResultScreenReport : public engine::Component {
public:
    int screen = -1;  // the registry index of the screen it sits on

    void OnEnable() override;
};
