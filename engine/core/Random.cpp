/*
 * Turns the raw output of two separate Mersenne Twister streams into ints and floats. Both integer
 * ranges share RangeFrom, and the float range scales Value. Each stream starts from random_device
 * on first use, so draws repeat only after Seed.
 */
#include "engine/core/Random.h"

namespace engine {

std::mt19937& Random::Engine() {
    static std::mt19937 engine{std::random_device{}()};
    return engine;
}

std::mt19937& Random::LooksEngine() {
    static std::mt19937 engine{std::random_device{}()};
    return engine;
}

void Random::Seed(uint64_t seed) {
    // Folds the high half into the low one, as the engine takes 32 bits: 0x100000000 seeds it like
    // 1, not like 0.
    const auto folded = static_cast<std::mt19937::result_type>(seed ^ (seed >> 32));
    Engine().seed(folded);
    LooksEngine().seed(folded ^ 0x9e3779b9u);
}

// The mappings below are written out rather than taken from <random>'s distributions,
// whose results differ between standard libraries: a seed must give the same innings everywhere.
int Random::RangeFrom(std::mt19937& engine, int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // Widened first, since INT_MAX - INT_MIN does not fit an int.
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    const uint64_t draw = (static_cast<uint64_t>(engine()) << 32) | engine();
    return static_cast<int>(minInclusive + static_cast<int64_t>(draw % span));
}

int Random::Range(int minInclusive, int maxExclusive) { return RangeFrom(Engine(), minInclusive, maxExclusive); }

int Random::LooksRange(int minInclusive, int maxExclusive) {
    return RangeFrom(LooksEngine(), minInclusive, maxExclusive);
}

float Random::Value() { return static_cast<float>(static_cast<double>(Engine()()) / 4294967295.0); }

float Random::Range(float minInclusive, float maxInclusive) {
    const float v = minInclusive + (maxInclusive - minInclusive) * Value();
    // Rounding can carry the sum just past the top; reversed bounds are left alone.
    return v > maxInclusive && maxInclusive >= minInclusive ? maxInclusive : v;
}

}  // namespace engine
