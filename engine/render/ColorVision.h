#pragma once
// Colour checks for players who see colour differently: how a colour looks with each
// kind of colour blindness (the Machado, Oliveira and Fernandes 2009 matrices at full
// severity, on linear light), how far apart two colours look (CIE76 ΔE in CIELAB, D65)
// and the contrast of text on a background (the WCAG 2 ratio). Channels are read as
// written in a palette (0xRRGGBB / 255, sRGB-encoded).
#include "engine/core/Math.h"
#include "engine/render/Color.h"

namespace engine::color_vision {

enum class Deficiency { None, Protanopia, Deuteranopia, Tritanopia };
inline constexpr Deficiency kAllVisions[] = {Deficiency::None, Deficiency::Protanopia, Deficiency::Deuteranopia,
                                             Deficiency::Tritanopia};

Color Simulate(Color c, Deficiency d);
Vec3 ToLab(Color c);
// ΔE between the two as seen with `d`.
float DeltaE(Color a, Color b, Deficiency d = Deficiency::None);
float RelativeLuminance(Color c);
// 1..21; `text` is composited over `back` by its alpha first, `back` is taken as opaque.
float Contrast(Color text, Color back);
// `top` over an opaque `under`, by top's alpha.
Color Over(Color top, Color under);

}  // namespace engine::color_vision
