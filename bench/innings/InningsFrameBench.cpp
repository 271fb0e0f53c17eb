// Frame cost of the batting scene during a headless bot innings, on the real game:
// each World::Step's wall time, and inside it the physics world's own step, so the
// whole frame can be set against the bare physics floor.
//
//   innings_bench [--balls N] [--seed N] [--out FILE]   (FILE gets "name value" lines)
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "app/BattingBot.h"
#include "bench/innings/BotInnings.h"
#include "engine/core/Log.h"
#include "game/core/SceneNames.h"
#include "scenes/GameplayScene.h"

namespace {

using Clock = std::chrono::steady_clock;

// Marks the start and end of the physics world's fixed step.
struct StepProbe : engine::Subsystem {
    Clock::time_point* mark = nullptr;
    std::vector<double>* done = nullptr;  // when set, receives the time since `mark` (s)
    void FixedStep(float) override {
        if (done)
            done->push_back(std::chrono::duration<double>(Clock::now() - *mark).count());
        else
            *mark = Clock::now();
    }
};

double Percentile(std::vector<double> v, double p) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, static_cast<size_t>(p * static_cast<double>(v.size())))];
}

}  // namespace

int main(int argc, char** argv) {
    bench::InningsSetup setup;
    std::string outPath;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (!std::strcmp(argv[i], "--balls"))
            setup.balls = std::atoi(argv[i + 1]);
        else if (!std::strcmp(argv[i], "--seed"))
            setup.seed = std::strtoull(argv[i + 1], nullptr, 10);
        else if (!std::strcmp(argv[i], "--out"))
            outPath = argv[i + 1];
    }
    engine::log::SetConsoleLevel(engine::log::Level::Warning);

    Clock::time_point physicsStart;
    std::vector<double> physics, frames;
    StepProbe before, after;
    before.mark = &physicsStart;
    after.mark = &physicsStart;
    after.done = &physics;
    physics.reserve(1 << 20);
    frames.reserve(1 << 20);

    bench::BotInnings innings(setup, &before, &after);
    engine::World& world = innings.world();
    std::vector<double> ignored;
    while (!world.quitRequested()) {
        const bool batting = world.scenes().activeSceneName() == SceneName::kGameplay;
        // Only steps taken in the batting scene count, not the start-up chain's.
        after.done = batting ? &physics : &ignored;
        const auto start = Clock::now();
        world.Step(1.0f / 60);
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        if (batting) frames.push_back(seconds);
    }

    const double frameMedian = Percentile(frames, 0.5) * 1e3, frameP99 = Percentile(frames, 0.99) * 1e3;
    const double physicsMedian = Percentile(physics, 0.5) * 1e3, physicsP99 = Percentile(physics, 0.99) * 1e3;
    std::printf("batting-scene frames %zu (%d balls over), physics steps %zu\n", frames.size(),
                innings.bot()->ballsOver(), physics.size());
    std::printf("frame   median %.4f ms  p99 %.4f ms\n", frameMedian, frameP99);
    std::printf("physics median %.4f ms  p99 %.4f ms\n", physicsMedian, physicsP99);
    if (!outPath.empty()) {
        std::ofstream out(outPath);
        out << "frames " << frames.size() << "\nframe_median_ms " << frameMedian << "\nframe_p99_ms " << frameP99
            << "\nphysics_steps " << physics.size() << "\nphysics_median_ms " << physicsMedian << "\nphysics_p99_ms "
            << physicsP99 << "\n";
    }
    return 0;
}
