#pragma once
// The over-completed popup, 25, after every sixth delivery when the remote over-advert
// switch is on: it shows the runs, asks for the over-break advert after 0.5 s and
// freezes the match after 1.5 s. Hiding it cancels both and restores time scale 1.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

class OneOverCompletedListner : public engine::Component {
public:
    static constexpr float kAdDelay = 0.5f;
    static constexpr float kFreezeDelay = 1.5f;

    engine::Ref<engine::Text> scoreText;

    OneOverCompletedListner();
    void OnEnable() override;
    void OnDisable() override;
    void Ad();
    void TimeScale();
};
