/*
 * Draws one break force at activation and spends that same force on every wicket when they break.
 */
#include "game/gameplay/Stumps.h"

#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"

namespace {
constexpr int kBreakForceMin = 950;
constexpr int kBreakForceEnd = 1500;  // exclusive
constexpr float kBreakSpin = 700;
}  // namespace

Stumps::Stumps() { Expose("WicketsBreak", &Stumps::WicketsBreak); }

void Stumps::OnEnable() { ranVal = engine::Random::Range(kBreakForceMin, kBreakForceEnd); }

void Stumps::WicketsBreak() {
    const engine::Vec3 forward = transform().forward();
    for (auto& wicket : wickets) {
        engine::GameObject* object = wicket.get();
        auto* body = object ? object->GetComponent<engine::Rigidbody>() : nullptr;
        if (!body) continue;
        // A kinematic body does not respond to forces, so it is released before the push and the
        // spin.
        body->SetKinematic(false);
        body->AddForce(forward * static_cast<float>(ranVal), engine::ForceMode::Force);
        body->AddTorque(forward * kBreakSpin, engine::ForceMode::Impulse);
    }
    // Game time returns to normal speed even when no wicket had a body to push.
    engine::Time::SetTimeScale(1);
}
