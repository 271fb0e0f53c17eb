#include "game/gameplay/DeliveryPlan.h"

#include <array>

#include "engine/core/Random.h"

namespace {

constexpr DifficultyScale kScales[] = {
    // easy: slower, straighter through the air, wayward lines, fewer yorkers and bouncers
    {0.85f, 0.5f, 0.45f, {0.03f, 0.35f, 0.5f, 0.1f, 0.02f}, 0.05f},
    // normal
    {1.0f, 1.0f, 0.3f, {0.12f, 0.25f, 0.35f, 0.18f, 0.1f}, 0.1f},
    // hard: the top of the range, more movement, a tight line at the stumps, the full variety
    {1.0f, 1.4f, 0.15f, {0.2f, 0.2f, 0.3f, 0.15f, 0.15f}, 0.15f},
};

// Spinners pitch it up: full, good or short, never a yorker or a bouncer.
constexpr std::array<float, kLengthCount> kSpinLengths = {0, 0.35f, 0.5f, 0.15f, 0};

// How often each kind opens an over: easy leans to medium pace and off-spin.
constexpr std::array<std::array<float, 5>, 3> kBowlerWeights = {{
    {0.05f, 0.15f, 0.4f, 0.3f, 0.1f},
    {0.2f, 0.25f, 0.2f, 0.175f, 0.175f},
    {0.3f, 0.25f, 0.1f, 0.15f, 0.2f},
}};

template <size_t N>
int Weighted(const float (&weights)[N]) {
    float total = 0;
    for (float w : weights) total += w;
    float r = engine::Random::Range(0.0f, total);
    for (size_t i = 0; i < N; ++i) {
        if (r <= weights[i] && weights[i] > 0) return static_cast<int>(i);
        r -= weights[i];
    }
    return static_cast<int>(N) - 1;
}

float Sign() { return engine::Random::Value() < 0.5f ? -1.0f : 1.0f; }

}  // namespace

const DifficultyScale& ScaleOf(Difficulty difficulty) { return kScales[static_cast<int>(difficulty)]; }

Delivery PlanDelivery(const BowlerKind& kind, Difficulty difficulty) {
    const DifficultyScale& scale = ScaleOf(difficulty);
    Delivery d;
    d.bowler = kind.type;
    float lengths[kLengthCount];
    for (int i = 0; i < kLengthCount; ++i)
        lengths[i] = kind.spinner ? kSpinLengths[static_cast<size_t>(i)] : scale.lengthWeights[i];
    d.length = static_cast<Length>(Weighted(lengths));
    const LengthRange range = MetresFromStumps(d.length);
    d.metresFromStumps = engine::Random::Range(range.min, range.max);
    d.line = engine::Random::Range(-scale.line, scale.line);

    // A slower ball comes from the bottom of the range, the stock ball from the rest; hard
    // bowls its stock ball from the top half.
    const float span = kind.maxKmh - kind.minKmh;
    d.slower = kind.slowerBalls && engine::Random::Value() < scale.slowerShare;
    const float low = d.slower ? kind.minKmh : kind.minKmh + 0.3f * span;
    const float high = d.slower ? kind.minKmh + 0.3f * span : kind.maxKmh;
    const float from = difficulty == Difficulty::Hard && !d.slower ? (low + high) / 2 : low;
    d.speedKmh = engine::Random::Range(from, high) * scale.pace;

    d.bounce = BounceOf(kind, d.length, d.speedKmh);

    const float m = scale.movement;
    if (kind.spinner) {
        // A spinner's ball goes straight until it grips the pitch, then turns.
        d.turnDeg = kind.turnSide * engine::Random::Range(0.4f, 1.0f) * kind.maxTurnDeg * m;
    } else {
        d.swingDeg = Sign() * engine::Random::Range(0.3f, 1.0f) * kind.maxSwingDeg * m;
        d.seamDeg = engine::Random::Range(-1.0f, 1.0f) * kind.maxSeamDeg * m;
    }
    return d;
}

float BounceOf(const BowlerKind& kind, Length length, float speedKmh) {
    constexpr std::array<float, kLengthCount> kByLength = {-0.06f, -0.03f, 0, 0.05f, 0.1f};
    // Pace lifts it from 0.97 at 110 km/h to 1.09 at 150; spin by its kind.
    const float byPace = kind.spinner ? (kind.turnSide < 0 ? 1.04f : 0.96f) : 0.97f + 0.003f * (speedKmh - 110);
    const float bounce = byPace + kByLength[static_cast<size_t>(length)];
    return bounce < 0.85f ? 0.85f : bounce > 1.2f ? 1.2f : bounce;
}

BowlerType DrawBowler(Difficulty difficulty, float climb) {
    const auto& w = kBowlerWeights[static_cast<size_t>(difficulty)];
    const auto& top = kBowlerWeights[static_cast<size_t>(Difficulty::Hard)];
    const float c = climb < 0 ? 0 : climb > 1 ? 1 : climb;
    float weights[5];
    for (size_t i = 0; i < 5; ++i) weights[i] = w[i] + (top[i] - w[i]) * c;
    return static_cast<BowlerType>(Weighted(weights));
}
