#pragma once
// Rides on every delivered ball and recognises, from the physics reports, what
// happens to it: pitched, missed, over the boundary (four or six), grounded after
// the shot, brushed a fielder.
#include "engine/core/Component.h"
#include "engine/core/Sequence.h"

class BallManager : public engine::Component {
public:
    bool isMissed = false;
    bool oncePitch = true;  // the pitch is still to be reported for this ball
    bool missed = true;     // the missed ball is still to be reported
    bool fake = true;       // the fielder-brush commentary is still available

    BallManager();

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void OnCollisionEnter(const engine::Collision& collision) override;

    // Next ball after a boundary.
    void ResetBowlers();
    // End of a cheerleader celebration (4 or 6 runs; the same steps).
    void Four();
    void Six();
    // The one-time rate prompt.
    void Ad();
    // Bound in the scene: removes this ball.
    void aaa();

private:
    engine::Sequence Steps();
    void EndCelebration();
    void Boundary();
};
