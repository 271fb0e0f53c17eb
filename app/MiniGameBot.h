#pragma once
// A player of the mini game for headless runs and checks: through the controls a player
// uses, it takes the tutorial's free power, taps to play, aims straight up the ground with
// the joystick and lets go so the bat meets the ball in the hit zone, shot after shot,
// until the visit's complete or failed popup shows. The lower its skill, the wider its
// aim and the looser its timing.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace app {

class MiniGameBot : public engine::Component {
public:
    float skill = 1;            // 0 (wild) .. 1 (always straight and on time)
    bool quitWhenOver = false;  // end the run once the popup shows (a --bot run)

    void LateUpdate() override;
    // The visit's result popup is showing.
    bool over() const { return over_; }
    bool won() const { return won_; }

private:
    bool Press(const char* button) const;
    void Bat();

    bool over_ = false;
    bool won_ = false;
    engine::Ref<engine::GameObject> aimedAt_;  // the delivery it has aimed for
    engine::Ref<engine::GameObject> swungAt_;  // the delivery it has swung at
    float timingError_ = 0;
    bool tookFreePower_ = false;
};

}  // namespace app
