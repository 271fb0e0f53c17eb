#include "game/gameplay/DeliveryFlight.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/Constants.h"

namespace {

constexpr float kDegrees = 3.14159265f / 180;
constexpr double kMostFlight = 1.5;  // times the planned flight

// Rotates the velocity's ground part by `degrees` about the vertical, + towards pitch x +.
engine::Vec3 Turned(engine::Vec3 v, float degrees) {
    const float a = degrees * kDegrees;
    const float c = std::cos(a), s = std::sin(a);
    // The ball comes down the pitch towards -z; turning towards +x bends -z into +x.
    return {v.x * c - v.z * s, v.y, v.x * s + v.z * c};
}

}  // namespace

DeliveryFlight& DeliveryFlight::Launch(engine::GameObject& ball, const Delivery& delivery, engine::Vec3 pitch,
                                       float gravity) {
    auto& flight = ball.AddComponent<DeliveryFlight>();
    flight.delivery = delivery;
    auto* body = ball.GetComponent<engine::Rigidbody>();
    const engine::Vec3 b = ball.transform().position();
    const float speed = delivery.speedKmh / 3.6f;
    const float k = body && body->drag() > 0 ? body->drag() : 1e-4f;

    // The ground distance and the time it takes with the speed decaying as e^(-k t); the
    // vertical speed that meets the pitch then; the two together make the release speed.
    const engine::Vec3 ground{pitch.x - b.x, 0, pitch.z - b.z};
    const float distance = std::sqrt(ground.x * ground.x + ground.z * ground.z);
    float across = speed, vy = 0, T = distance / speed;
    for (int i = 0; i < 3; ++i) {
        const float reach = std::min(k * distance / across, 0.95f);
        T = -std::log(1 - reach) / k;
        const float decay = (1 - std::exp(-k * T)) / k;  // ∫ e^(-k t) dt over the flight
        vy = ((pitch.y - b.y) + gravity / k * T) / decay - gravity / k;
        across = std::sqrt(std::max(speed * speed - vy * vy, 1.0f));
    }
    flight.flightSeconds = T;

    // Swing bends the path by swingDeg by the pitch: the sideways speed it gains,
    // ∫ A (t/T)² dt = A T / 3, is the ground speed times tan(swing). It also carries the
    // ball A T² / 12 sideways, which the aim takes off.
    flight.swingAcceleration = 3 * across * std::tan(delivery.swingDeg * kDegrees) / T;
    const float drift = flight.swingAcceleration * T * T / 12;
    engine::Vec3 aim{ground.x - drift, 0, ground.z};
    const float aimLength = std::sqrt(aim.x * aim.x + aim.z * aim.z);
    const engine::Vec3 dir = aimLength > 0 ? aim / aimLength : engine::Vec3(0, 0, -1);
    if (body) body->SetVelocity({dir.x * across, vy, dir.z * across});
    return flight;
}

void DeliveryFlight::FixedUpdate() {
    if (done_) return;
    auto* body = gameObject().GetComponent<engine::Rigidbody>();
    // Struck, or gone by: the bat, not the bowler, decides where it goes now.
    if (!body || Constants::isBallPlayed) {
        done_ = true;
        return;
    }
    const engine::Vec3 v = body->velocity();
    if (!pitched_ && lastVy_ < 0 && v.y > 0) {
        // It bounced in the last step: off the seam or the turn, and up by its bounce, once.
        pitched_ = true;
        done_ = true;
        engine::Vec3 off = Turned(v, delivery.turnDeg + delivery.seamDeg);
        off.y *= delivery.bounce;
        body->SetVelocity(off);
        return;
    }
    lastVy_ = v.y;
    elapsed_ += engine::Time::fixedDeltaTime();
    // A ball that never pitches (a full toss into the stumps or the keeper's gloves) stops
    // swinging a little after it should have.
    if (flightSeconds <= 0 || elapsed_ > kMostFlight * flightSeconds) {
        done_ = true;
        return;
    }
    const double t = std::min(elapsed_ / flightSeconds, 1.0);
    body->AddForce({static_cast<float>(swingAcceleration * t * t), 0, 0}, engine::ForceMode::Acceleration);
}
