#pragma once
// A change-mode popup over a beat-your-best innings (screen 20): it invites the player
// to the challenges. Play leaves the innings for the challenges screen over the main
// menu; the cross closes it. The innings is frozen while it shows.
#include "engine/core/Component.h"

class ChallengesPopup : public engine::Component {
public:
    ChallengesPopup();
    void PlayChallengesModeGameplayPopup();
    void Cross();
};
