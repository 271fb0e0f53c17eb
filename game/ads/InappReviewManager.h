#pragma once
// The store's in-app review, run from the rating dialog: ask the review service for a flow
// and, once one is obtained, mark the player as having rated and launch it.
#include "engine/core/Component.h"

class InappReviewManager : public engine::Component {
public:
    InappReviewManager();
    void showRateMenu() { requireRate(); }
    void requireRate();
};
