#pragma once
// A player of the practice drills for headless runs and checks: it plays the drill
// that is current when it starts, through the controls a player uses (the running
// joystick, the timing bars' TAP buttons, a tap on the field to aim a delivery), until
// that drill has ended and the scene after it is up. The higher its skill, the surer
// its aim and timing: at 1 it wins every drill.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace app {

class DrillBot : public engine::Component {
public:
    float skill = 1;  // 0 (wild) .. 1 (never misses)

    void LateUpdate() override;

    // The drill has ended (won or lost) and the practice scene after it has started.
    bool finished() const { return finished_; }
    // Whether that drill was won; meaningful once finished.
    bool won() const { return won_; }

private:
    void Begin();
    void Run(const engine::Vec3& goal);
    void TimeTheBar();
    void Aim();
    float Noise(float spread) const;

    bool begun_ = false;
    bool finished_ = false;
    bool won_ = false;
    bool verdictSeen_ = false;
    int endedAtStart_ = 0;
    int scenesAtVerdict_ = 0;
    int countAtStart_ = 0;
    float barAim_ = 0;     // the bar value it taps at
    float runOffset_ = 0;  // metres to the side of each running goal it heads for
    engine::Vec2 tapError_{0};
    engine::Vec2 heading_{0, 1};  // the way it last ran
    bool reachedGoal_ = false;
    bool aimed_ = false;
};

}  // namespace app
