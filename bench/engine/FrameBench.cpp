// Cost of the engine's frame loop itself: components, delayed calls and sequences.
#include <benchmark/benchmark.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace {

class Spinner : public engine::Component {
public:
    // The name given to Expose has to match the one InvokeRepeating uses in Start, since the
    // repeated call is made by name.
    Spinner() { Expose("Tick", [this] { ++ticks; }); }
    void Start() override { InvokeRepeating("Tick", 0.1f, 0.1f); }
    // Scaled by the frame time, so a frame of 1/60 s turns the object by 1.5.
    void Update() override { transform().Rotate({0, 90 * engine::Time::deltaTime(), 0}); }
    int ticks = 0;
};

void BM_FrameWithComponents(benchmark::State& state) {
    engine::World world;
    for (int i = 0; i < state.range(0); ++i) world.CreateObject("Spinner").AddComponent<Spinner>();
    // One step before the timed loop keeps first-frame work out of the measurement.
    world.Step(1.0f / 60);
    for (auto _ : state) world.Step(1.0f / 60);
    // Counts one item per object per frame, which lets the 50, 200 and 1000 runs be compared by
    // cost per object.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FrameWithComponents)->Arg(50)->Arg(200)->Arg(1000);

void BM_CreateAndDestroyBall(benchmark::State& state) {
    engine::World world;
    // The world is shared by all iterations, and each one ends with a full frame after Destroy, so
    // that frame is part of the measured cost.
    for (auto _ : state) {
        auto& ball = world.CreateObject("Ball");
        ball.AddComponent<Spinner>();
        world.CreateObject("Trail", &ball.transform());
        world.Destroy(ball);
        world.Step(1.0f / 60);
    }
}
BENCHMARK(BM_CreateAndDestroyBall);

}  // namespace
