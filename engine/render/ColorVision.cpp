/*
 * Measures how colours look and differ under a vision deficiency. Palette channels are decoded to
 * linear light first, since the matrices, luminance and Lab formulas work there; Simulate encodes
 * its result again so that it can be fed back in as a palette colour.
 */
#include "engine/render/ColorVision.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine::color_vision {
namespace {

using Matrix = std::array<std::array<float, 3>, 3>;

constexpr Matrix kIdentity{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
// Each row of these matrices sums to about 1, so greys stay grey.
constexpr Matrix kProtan{
    {{0.152286f, 1.052583f, -0.204868f}, {0.114503f, 0.786281f, 0.099216f}, {-0.003882f, -0.048116f, 1.051998f}}};
constexpr Matrix kDeutan{
    {{0.367322f, 0.860646f, -0.227968f}, {0.280085f, 0.672501f, 0.047413f}, {-0.011820f, 0.042940f, 0.968881f}}};
constexpr Matrix kTritan{
    {{1.255528f, -0.076749f, -0.178779f}, {-0.078411f, 0.930809f, 0.147602f}, {0.004733f, 0.691367f, 0.303900f}}};

const Matrix& MatrixOf(Deficiency d) {
    switch (d) {
        case Deficiency::Protanopia:
            return kProtan;
        case Deficiency::Deuteranopia:
            return kDeutan;
        case Deficiency::Tritanopia:
            return kTritan;
        case Deficiency::None:
            break;
    }
    return kIdentity;
}

float ToLinear(float c) { return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); }
float ToEncoded(float c) { return c <= 0.0031308f ? c * 12.92f : 1.055f * std::pow(c, 1 / 2.4f) - 0.055f; }

Vec3 Linear(Color c) { return {ToLinear(c.r), ToLinear(c.g), ToLinear(c.b)}; }

// The straight piece near zero meets the cube root at 216/24389; at t = 0 it gives 16/116, which
// makes black's L exactly 0.
float LabF(float t) { return t > 216.0f / 24389 ? std::cbrt(t) : (24389.0f / 27 * t + 16) / 116; }

}  // namespace

Color Simulate(Color c, Deficiency d) {
    const Matrix& m = MatrixOf(d);
    const Vec3 l = Linear(c);
    float out[3];
    // Rows with negative or above-1 weights can leave the range: pure green under kProtan gives
    // red 1.05 and blue -0.05, clamped to 1 and 0.
    for (int i = 0; i < 3; ++i)
        out[i] = ToEncoded(std::clamp(m[i][0] * l.x + m[i][1] * l.y + m[i][2] * l.z, 0.0f, 1.0f));
    return {out[0], out[1], out[2], c.a};
}

Vec3 ToLab(Color c) {
    const Vec3 l = Linear(c);
    // Dividing by the white point brings white to about 1 on each axis, hence L 100 and a, b near
    // 0; the y weights already sum to 1.
    const float x = (0.4124f * l.x + 0.3576f * l.y + 0.1805f * l.z) / 0.95047f;
    const float y = 0.2126f * l.x + 0.7152f * l.y + 0.0722f * l.z;
    const float z = (0.0193f * l.x + 0.1192f * l.y + 0.9505f * l.z) / 1.08883f;
    const float fx = LabF(x), fy = LabF(y), fz = LabF(z);
    return {116 * fy - 16, 500 * (fx - fy), 200 * (fy - fz)};
}

float DeltaE(Color a, Color b, Deficiency d) {
    const Vec3 la = ToLab(Simulate(a, d)), lb = ToLab(Simulate(b, d));
    const Vec3 diff = la - lb;
    return std::sqrt(diff.x * diff.x + diff.y * diff.y + diff.z * diff.z);
}

float RelativeLuminance(Color c) {
    const Vec3 l = Linear(c);
    return 0.2126f * l.x + 0.7152f * l.y + 0.0722f * l.z;
}

Color Over(Color top, Color under) {
    const float a = std::clamp(top.a, 0.0f, 1.0f);
    // Mixes the encoded channels, not linear light: white at alpha 0.5 over black gives 0.5.
    return {top.r * a + under.r * (1 - a), top.g * a + under.g * (1 - a), top.b * a + under.b * (1 - a), 1};
}

float Contrast(Color text, Color back) {
    const float lt = RelativeLuminance(Over(text, back)), lb = RelativeLuminance(back);
    // The 0.05 keeps the divisor above zero: black on white is 1.05 / 0.05 = 21.
    return (std::max(lt, lb) + 0.05f) / (std::min(lt, lb) + 0.05f);
}

}  // namespace engine::color_vision
