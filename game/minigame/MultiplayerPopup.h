#pragma once
// A change-mode popup over a beat-your-best innings (screen 21): it offers the match
// against a named opponent. Play leaves the innings for the single-wicket match screen
// over the main menu; the cross closes it. The innings is frozen while it shows.
#include "engine/core/Component.h"

class MultiplayerPopup : public engine::Component {
public:
    MultiplayerPopup();
    void PlayMultiplayerModeGameplayPopup();
    void Cross();
};
