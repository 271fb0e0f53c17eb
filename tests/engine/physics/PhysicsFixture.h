/*
 * Provides the world, the body builders and the report recorder shared by the physics tests. A
 * test derives from PhysicsFixture, builds bodies, attaches ReportLog components and calls Steps.
 * Contacts then arrive as strings in one journal, so the order of reports across several objects
 * can be compared as a single list.
 */
#pragma once
// A world with physics stepped one 0.02 s physics step per frame, and builders for the
// few bodies the tests need.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PlaneCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "tests/support/TestWorld.h"

namespace physics_test {

inline constexpr float kStep = engine::Clock::kFixedDeltaTime;
inline constexpr float kBallRadius = 0.036f;
inline constexpr float kBallMass = 0.16f;

// Writes every report it gets as "receiver:Kind:otherTag" and keeps the last collision.
class ReportLog : public engine::Component {
public:
    // Only a reference is kept, so the journal has to outlive the component.
    explicit ReportLog(std::vector<std::string>& journal) : journal_(journal) {}

    void OnTriggerEnter(engine::Collider& other) override { Note("TriggerEnter", other.gameObject().tag(), [&] { if (onTriggerEnter) onTriggerEnter(other); }); }
    void OnTriggerExit(engine::Collider& other) override { Note("TriggerExit", other.gameObject().tag(), [&] { if (onTriggerExit) onTriggerExit(other); }); }
    void OnCollisionEnter(const engine::Collision& c) override {
        // Stored before the callback runs, so the callback can already read it. A later enter
        // overwrites it; an exit leaves it alone.
        lastEnter = c;
        Note("CollisionEnter", c.gameObject->tag(), [&] { if (onCollisionEnter) onCollisionEnter(c); });
    }
    void OnCollisionExit(const engine::Collision& c) override { Note("CollisionExit", c.gameObject->tag(), [] {}); }

    // These hooks are optional: an empty one is skipped, and the report is still recorded.
    std::function<void(engine::Collider&)> onTriggerEnter;
    std::function<void(engine::Collider&)> onTriggerExit;
    std::function<void(const engine::Collision&)> onCollisionEnter;
    engine::Collision lastEnter;
    // Belongs to this receiver alone, so its indexes do not match the journal when several logs
    // share that.
    std::vector<double> times;  // physics time of each report

private:
    template <class F>
    void Note(const char* kind, const std::string& otherTag, F&& then) {
        // The entry is written before the callback, so whatever the callback sets off is listed
        // after its cause. The receiver appears by name and the other side by tag.
        journal_.push_back(name() + ":" + kind + ":" + otherTag);
        times.push_back(world().clock().fixedTime());
        then();
    }
    std::vector<std::string>& journal_;
};

class PhysicsFixture : public ::testing::Test {
protected:
    engine::PhysicsWorld& physics() { return tw.world.Service<engine::PhysicsWorld>(); }

    // Steps n physics steps (one per frame).
    void Steps(int n) { tw.Frames(n, kStep); }

    // The surface lies at y = 0. One combine mode serves for both friction and bounce.
    engine::GameObject& Ground(float bounciness = 0, engine::PhysicMaterialCombine combine = engine::PhysicMaterialCombine::Average) {
        engine::GameObject& g = tw.Object("Ground");
        g.SetTag("Ground");
        auto& plane = g.AddComponent<engine::PlaneCollider>();
        plane.SetSharedMaterial(std::make_shared<engine::PhysicMaterial>(bounciness, 0.6f, 0.6f, combine, combine));
        return g;
    }

    // The position is that of the centre, so a ball touching the ground has y = kBallRadius. A
    // null material is handed on as it is.
    engine::Rigidbody& Ball(const engine::Vec3& at, std::shared_ptr<engine::PhysicMaterial> material = nullptr) {
        engine::GameObject& b = tw.Object("Ball");
        b.SetTag("Ball");
        b.transform().SetPosition(at);
        auto& sphere = b.AddComponent<engine::SphereCollider>(kBallRadius);
        sphere.SetSharedMaterial(std::move(material));
        auto& rb = b.AddComponent<engine::Rigidbody>();
        rb.SetMass(kBallMass);
        return rb;
    }

    // The size is given as full edge lengths, so the faces lie half of it from the centre. Without
    // a Rigidbody the box is fixed scenery.
    engine::GameObject& Box(const std::string& name, const engine::Vec3& at, const engine::Vec3& size, bool trigger = false) {
        engine::GameObject& o = tw.Object(name);
        o.SetTag(name);
        o.transform().SetPosition(at);
        o.AddComponent<engine::BoxCollider>(size).SetTrigger(trigger);
        return o;
    }

    // Members are destroyed in reverse order of declaration, so this has to stay above the world.
    std::vector<std::string> journal;  // outlives the world: its teardown still reports exits
    testing_support::TestWorld tw;
};

}  // namespace physics_test
