#pragma once
// The level-failed screen (3), for a lost challenge or five-overs match: nothing is paid;
// Restart plays the same level (or the same five-overs opponent and target) again, Home
// leads to the main menu.
#include "engine/core/Component.h"

class LevelFailedListner : public engine::Component {
public:
    LevelFailedListner();
    void OnEnable() override;
    void Restart();
    void Home();
    void ShowAd();
    void Summary();
};
