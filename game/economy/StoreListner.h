#pragma once
// The store screen's own control: leaving the store shows the main-menu advert.
#include "engine/core/Component.h"

class StoreListner : public engine::Component {
public:
    StoreListner();
    void ShowAd();
};
