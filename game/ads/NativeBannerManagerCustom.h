#pragma once
// Put on a screen (or a slot of one) that shows the medium rectangle while it is open: the
// rectangle takes the standard banner's place when shown and gives it back when hidden.
#include "engine/core/Component.h"

class NativeBannerManagerCustom : public engine::Component {
public:
    void OnEnable() override;
    void OnDisable() override;
};
