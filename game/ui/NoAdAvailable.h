#pragma once
// The one-shot "no advert available" popup.
#include "engine/core/Component.h"

class NoAdAvailable : public engine::Component {
public:
    NoAdAvailable();
    // Closes the popup for good: its object is destroyed.
    void OKButtonPressed();
};
