// Thousands of bot deliveries in one process: innings after innings, each entered from
// the menus as a player would, with the revive after every wicket in between. Nothing
// may pile up from ball to ball: objects, delayed calls, timed sequences, simulated
// bodies and the heap all come back to the same level; the sanitizers watch the rest.
//
// CRICKET_SOAK_BALLS sets the deliveries (tools/soak.sh plays 10,000).
#include <gtest/gtest.h>
#include <malloc.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/gameplay/MatchView.h"
#include "tests/endurance/BotInnings.h"
#include "tests/support/TestWorld.h"

#if defined(__SANITIZE_ADDRESS__)
// From the AddressSanitizer runtime (its header is not installed here).
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace {

constexpr int kDefaultBalls = 240;
constexpr int kBallsPerInnings = 40;
// The heap grows while caches and pools fill during the first innings.
constexpr int kWarmUpBalls = 2 * kBallsPerInnings;
// Containers settle at their high-water mark in steps; a leak of one small object a
// delivery passes this over a long soak.
constexpr size_t kHeapSlack = 16 * 1024;
constexpr size_t kHeapPerDelivery = 16;

size_t HeapBytes() {
#if defined(__SANITIZE_ADDRESS__)
    return __sanitizer_get_current_allocated_bytes();
#else
    return mallinfo2().uordblks;
#endif
}

int SoakBalls() {
    const char* text = std::getenv("CRICKET_SOAK_BALLS");
    const int n = text ? std::atoi(text) : 0;
    return n > 0 ? n : kDefaultBalls;
}

// What is alive in the world as a delivery leaves the bowler's hand.
struct Level {
    size_t objects, delayedCalls, sequences;
    int bodies;
    size_t heap;
};

class Soak : public ::testing::Test {
protected:
    Level Now() {
        auto* physics = t.world.FindService<engine::PhysicsWorld>();
        return {t.world.ObjectCount(), t.world.scheduler().Count(), t.world.sequences().Count(),
                physics ? physics->SimulatedObjectCount() : 0, HeapBytes()};
    }

    testing_support::TestWorld t;
};

TEST_F(Soak, ThousandsOfDeliveriesLeaveNothingBehind) {
    const int balls = std::max(SoakBalls(), kWarmUpBalls + kBallsPerInnings);
    std::vector<Level> levels;  // one a delivery, reserved so the record itself stays out of the heap's growth
    levels.reserve(static_cast<size_t>(balls));
    size_t audioEvents = 0;
    engine::Ref<engine::GameObject> lastBall;
    int inInnings = 0;
    int64_t frames = 0;
    engine::log::SetConsoleLevel(engine::log::Level::Warning);
    testing_support::BotInnings innings(t.world, kBallsPerInnings, 11);
    while (static_cast<int>(levels.size()) < balls) {
        t.world.Step(testing_support::kFrame);
        ASSERT_FALSE(t.world.quitRequested()) << "the bot gave up after " << levels.size() << " deliveries";
        ASSERT_LT(++frames, 2000LL * (balls + 10)) << "no delivery for a long while after " << levels.size();
        engine::GameObject* ball = MatchView(t.world).DeliveredBall();
        if (!ball || ball == lastBall.get()) continue;
        lastBall = ball;
        // The audio system keeps a window of its latest sounds (bounded, but thousands of
        // them); emptied every ball, it stays out of the heap figure.
        auto& audio = t.world.Service<engine::AudioSystem>();
        audioEvents += audio.events().size();
        audio.ClearEvents();
        levels.push_back(Now());
        if (++inInnings == kBallsPerInnings) {
            inInnings = 0;
            innings.Restart();
        }
    }

    // Leaks grow: nothing after the warm-up may pass what the warm-up's last innings reached.
    Level warm{};
    for (int i = kWarmUpBalls - kBallsPerInnings; i < kWarmUpBalls; ++i) {
        const Level& l = levels[static_cast<size_t>(i)];
        warm = {std::max(warm.objects, l.objects), std::max(warm.delayedCalls, l.delayedCalls),
                std::max(warm.sequences, l.sequences), std::max(warm.bodies, l.bodies), std::max(warm.heap, l.heap)};
    }
    size_t lastHeap = 0;
    for (size_t i = kWarmUpBalls; i < levels.size(); ++i) {
        const Level& l = levels[i];
        SCOPED_TRACE("delivery " + std::to_string(i));
        ASSERT_LE(l.objects, warm.objects);
        ASSERT_LE(l.delayedCalls, warm.delayedCalls);
        ASSERT_LE(l.sequences, warm.sequences);
        ASSERT_LE(l.bodies, warm.bodies);
        if (i + kBallsPerInnings >= levels.size()) lastHeap = std::max(lastHeap, l.heap);
    }
    const size_t after = levels.size() - kWarmUpBalls;
    const long growth = static_cast<long>(lastHeap) - static_cast<long>(warm.heap);
    std::printf(
        "Soak: %zu deliveries in %lld frames; at each delivery %zu objects, %zu delayed calls, %zu sequences, "
        "%d simulated bodies at most; heap after warm-up %zu -> %zu bytes (%+ld, %.1f bytes a delivery); "
        "audio log %.1f events a delivery\n",
        levels.size(), static_cast<long long>(frames), warm.objects, warm.delayedCalls, warm.sequences, warm.bodies,
        warm.heap, lastHeap, growth, static_cast<double>(growth) / static_cast<double>(after),
        static_cast<double>(audioEvents) / static_cast<double>(levels.size()));
    EXPECT_LE(growth, static_cast<long>(kHeapSlack + kHeapPerDelivery * after));
}

}  // namespace
