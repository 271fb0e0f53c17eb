#pragma once
// The match selection screen, 10: a five-overs match against a drawn target, a
// beat-your-best innings, or the challenges.
#include "engine/core/Component.h"

class MatchSelectionListner : public engine::Component {
public:
    MatchSelectionListner();
    void FiveOversMatch();
    void BeatYourBest();
    void ChellenegsButtonClicked();
    void BackButtonPressed();
};
