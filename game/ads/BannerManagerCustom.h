#pragma once
// Put on a screen that shows the standard banner while it is open: the banner comes up
// (and the medium rectangle goes) when the screen is shown. Closing the screen leaves the
// banner where it is; the next screen decides.
#include "engine/core/Component.h"

class BannerManagerCustom : public engine::Component {
public:
    bool isHideOnDisableBanner = false;  // a scene setting nothing reads

    void OnEnable() override;
};
