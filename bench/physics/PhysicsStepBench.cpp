// Cost of one physics step of a batting scene: pitch, stumps, boundary and fielder
// volumes, and a number of balls in play.
#include <benchmark/benchmark.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PlaneCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace {

// Lays out the static part of the scene plus five loose stumps; the balls are added by the caller.
void BuildField(engine::World& world) {
    world.CreateObject("Ground").AddComponent<engine::PlaneCollider>();
    for (int i = 0; i < 5; ++i) {
        auto& stump = world.CreateObject("Stump");
        // For i = 0 to 2 the stumps stand at x = -0.11, 0 and 0.11 with y = 0.36. For i = 3 and 4,
        // i / 3 is 1, which gives x = -0.11 and 0 with y = 0.73.
        stump.transform().SetPosition({(i % 3 - 1) * 0.11f, 0.36f + (i / 3) * 0.37f, 10});
        stump.AddComponent<engine::BoxCollider>(engine::Vec3(0.038f, 0.71f, 0.038f));
        stump.AddComponent<engine::Rigidbody>().SetMass(0.3f);
    }
    auto& boundary = world.CreateObject("Boundary");
    // A trigger reports overlaps without blocking, so the balls can start inside this volume and
    // leave it freely.
    boundary.AddComponent<engine::BoxCollider>(engine::Vec3(140, 20, 140)).SetTrigger(true);
    for (int i = 0; i < 9; ++i) {
        auto& fielder = world.CreateObject("Fielder");
        // i - 4 runs from -4 to 4, spreading the nine from x = -32 to 32. At 8 apart with radius
        // 3, neighbouring spheres leave a gap of 2.
        fielder.transform().SetPosition({(i - 4) * 8.0f, 1, 30});
        fielder.AddComponent<engine::SphereCollider>(3.0f).SetTrigger(true);
    }
}

// Balls that keep bouncing (restitution 0.9), so none falls asleep.
void BM_PhysicsStep(benchmark::State& state) {
    engine::World world;
    BuildField(world);
    // One material is shared by all the balls.
    auto bouncy = std::make_shared<engine::PhysicMaterial>(0.9f, 0.4f, 0.4f, engine::PhysicMaterialCombine::Maximum,
                                                           engine::PhysicMaterialCombine::Average);
    for (int i = 0; i < state.range(0); ++i) {
        auto& ball = world.CreateObject("Ball");
        // Rows of six along x, each ball 0.1 higher than the one before, so no two start in the
        // same place. Ball 7 starts at (1.5, 2.7, 1.5).
        ball.transform().SetPosition({(i % 6) * 1.5f, 2.0f + i * 0.1f, (i / 6) * 1.5f});
        ball.AddComponent<engine::SphereCollider>(0.036f).SetSharedMaterial(bouncy);
        auto& rb = ball.AddComponent<engine::Rigidbody>();
        rb.SetMass(0.16f);
        // All balls travel along +z, towards the stumps at z = 10 and the fielders at z = 30; the
        // sideways speed cycles through 0, 0.3 and 0.6.
        rb.SetVelocity({0.3f * (i % 3), 0, 20});
    }
    // Taken outside the timed loop, so the work of the first step is not counted.
    world.Step(engine::Clock::kFixedDeltaTime);
    // The frame length equals the fixed step, to match one physics step to each iteration. The
    // balls are not put back between iterations, so the scene keeps evolving during the run.
    for (auto _ : state) world.Step(engine::Clock::kFixedDeltaTime);
    // One item is one ball moved through one step.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_PhysicsStep)->Arg(1)->Arg(10)->Arg(30);

}  // namespace
