#pragma once
// A square of soft cloud that tiles seamlessly: its red channel is how thick the cloud is
// (0 clear sky .. 255 thick), the same in the other channels, alpha opaque.
#include <cstdint>

#include "engine/render/ProceduralTexture.h"

namespace engine {

TextureImage PaintClouds(int size, uint32_t seed);

}  // namespace engine
