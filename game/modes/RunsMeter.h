#pragma once
// Fills the running-runs meter while a struck ball is in play, the way the batsmen
// run: the first run takes longest (calling, setting off), each further one a
// little less, and no more than the meter holds. The meter's whole value is the
// runs completed, which is what a gathered ball scores.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

class RunsMeter : public engine::Component {
public:
    static constexpr float kFirstRunSeconds = 1.7f;
    static constexpr float kNextRunSeconds = 1.4f;
    static constexpr float kMostRuns = 4;

    engine::Ref<engine::Slider> slider;  // on this object; its maximum is kMostRuns
    engine::Ref<engine::Text> runsText;  // the completed runs, shown beside the meter

    void OnEnable() override;
    // The meter fills once a frame; with precise timing on, once a physics step instead,
    // so a ball gathered at the same step scores the same runs at any frame rate.
    void Update() override;
    void FixedUpdate() override;

    // Meter value after `seconds` of running.
    static float ValueAfter(float seconds);

private:
    void Run();
    void Show();

    float running_ = 0;
};
