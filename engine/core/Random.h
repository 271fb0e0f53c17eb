#pragma once
// The game's one source of randomness; seed it for repeatable innings.
#include <cstdint>
#include <random>

namespace engine {

class Random {
public:
    static void Seed(uint64_t seed);
    // Uniform integer in [minInclusive, maxExclusive); returns minInclusive when the range is empty.
    static int Range(int minInclusive, int maxExclusive);
    // Uniform float in [minInclusive, maxInclusive].
    static float Range(float minInclusive, float maxInclusive);
    // Uniform float in [0, 1].
    static float Value();
    // Uniform integer as Range, from a second stream kept for draws that only change how
    // something looks: taking from it never shifts what a seed repeats. Seed seeds it too.
    static int LooksRange(int minInclusive, int maxExclusive);

private:
    static std::mt19937& Engine();
    static std::mt19937& LooksEngine();
    static int RangeFrom(std::mt19937& engine, int minInclusive, int maxExclusive);
};

}  // namespace engine
