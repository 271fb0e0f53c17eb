#pragma once
// Reading back what was drawn and saving it as a PNG.
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

struct PixelBuffer {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;  // rows from the top of the picture down

    // The pixel at column x, row y (0 = top).
    const uint8_t* At(int x, int y) const { return &rgba[(static_cast<size_t>(y) * width + x) * 4]; }
};

// The current GL framebuffer's colour, read before the buffer swap.
PixelBuffer ReadFramebuffer(int width, int height);

// False (and an error line with the reason) when the file cannot be written whole;
// the picture is never left cut short under `path` (see WholeFile.h).
bool WritePng(const std::string& path, const PixelBuffer& image);

}  // namespace engine
