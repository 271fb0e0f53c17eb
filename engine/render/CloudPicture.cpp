#include "engine/render/CloudPicture.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {
namespace {

// A lattice of random values `cells` across that wraps, read smoothly between its points.
struct WrappingNoise {
    int cells;
    std::vector<float> values;

    WrappingNoise(int n, uint32_t& state) : cells(n), values(static_cast<size_t>(n) * n) {
        for (float& v : values) {
            state = state * 1664525u + 1013904223u;  // a small LCG: the same clouds for a seed
            v = static_cast<float>(state >> 8) / static_cast<float>(1u << 24);
        }
    }
    float At(int x, int y) const {
        x = ((x % cells) + cells) % cells;
        y = ((y % cells) + cells) % cells;
        return values[static_cast<size_t>(y) * cells + x];
    }
    // u, v in 0..1 over the whole picture.
    float Sample(float u, float v) const {
        const float x = u * cells, y = v * cells;
        const int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
        float fx = x - x0, fy = y - y0;
        fx = fx * fx * (3 - 2 * fx);
        fy = fy * fy * (3 - 2 * fy);
        const float top = At(x0, y0) + (At(x0 + 1, y0) - At(x0, y0)) * fx;
        const float bottom = At(x0, y0 + 1) + (At(x0 + 1, y0 + 1) - At(x0, y0 + 1)) * fx;
        return top + (bottom - top) * fy;
    }
};

}  // namespace

TextureImage PaintClouds(int size, uint32_t seed) {
    TextureImage image(size, size, Color(0, 0, 0, 1));
    uint32_t state = seed * 2654435761u + 1;
    std::vector<WrappingNoise> octaves;
    for (int cells : {4, 8, 16, 32}) octaves.emplace_back(cells, state);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const float u = static_cast<float>(x) / size, v = static_cast<float>(y) / size;
            float sum = 0, weight = 0, amplitude = 1;
            for (const WrappingNoise& n : octaves) {
                sum += n.Sample(u, v) * amplitude;
                weight += amplitude;
                amplitude *= 0.5f;
            }
            // Keep the thicker half as cloud, with soft edges; the rest is clear sky.
            const float c = std::clamp((sum / weight - 0.45f) / 0.3f, 0.0f, 1.0f);
            const float thick = c * c * (3 - 2 * c);
            image.Set(x, y, Color(thick, thick, thick, 1));
        }
    return image;
}

}  // namespace engine
