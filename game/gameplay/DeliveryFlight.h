#pragma once
// A varied delivery in the air and off the pitch, on the physics step: the launch that
// pitches it where the bowler aimed at his pace, the swing (or a spinner's drift) that
// bends its path more and more until it pitches, and the seam or turn it takes off the
// pitch, and how high it rises from it. A ball struck before it pitches is left alone.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/gameplay/DeliveryPlan.h"

namespace engine {
class GameObject;
}

class DeliveryFlight : public engine::Component {
public:
    Delivery delivery;
    double flightSeconds = 0;     // from release to the pitch, as launched
    float swingAcceleration = 0;  // m/s² across the pitch at the pitch; it grows as (t/T)²

    // Gives `ball` (a rigid body at its release point) the velocity that pitches it at
    // `pitch` at the delivery's speed, allowing for gravity, air drag and the swing, and
    // adds the flight that moves it. Returns the flight.
    static DeliveryFlight& Launch(engine::GameObject& ball, const Delivery& delivery, engine::Vec3 pitch,
                                  float gravity);

    // Whether it has pitched yet.
    bool pitched() const { return pitched_; }

    void FixedUpdate() override;

private:
    double elapsed_ = 0;
    bool pitched_ = false;
    bool done_ = false;
    float lastVy_ = 0;
};
