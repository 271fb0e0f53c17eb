#pragma once
// The measuring zone in front of the batsman: a ball entering it can be graded, and
// its distance from the measuring point is taken every frame.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class DistanceDetector : public engine::Component {
public:
    engine::Ref<engine::GameObject> distanceDetectorPoint;
    float distance = 100;   // metres from the measuring point to the ball, as last measured
    double enteredAt = -1;  // game seconds when the ball of this delivery came into the zone
    double missedAt = -1;   // game seconds when it went by into the missed-ball zone; -1: not yet

    // Constants::isFindDistance, whether the zone measures this delivery, is written here
    // alone: on as the ball comes in, off once it is struck, missed, out or dead.
    static void StopMeasuring();

    void OnTriggerEnter(engine::Collider& other) override;
    void Update() override;
};
