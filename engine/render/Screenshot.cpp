/*
 * Copies the framebuffer into memory as top-down RGBA rows and encodes such a picture as a PNG.
 * The two steps share only the PixelBuffer, so reading needs a current GL context and writing does
 * not. The PNG is built whole in memory before the file is touched.
 */
#include "engine/render/Screenshot.h"

#include <GL/glew.h>
#include <stb_image_write.h>

#include <cstring>

#include "engine/core/Log.h"
#include "engine/core/WholeFile.h"

namespace engine {

PixelBuffer ReadFramebuffer(int width, int height) {
    PixelBuffer image;
    image.width = width;
    image.height = height;
    image.rgba.resize(static_cast<size_t>(width) * height * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, image.rgba.data());
    // GL rows run bottom-up.
    const size_t row = static_cast<size_t>(width) * 4;
    std::vector<uint8_t> swap(row);
    // Swaps rows from both ends towards the middle; with an odd height the middle row is already
    // in place.
    for (int y = 0; y < height / 2; ++y) {
        uint8_t* a = image.rgba.data() + static_cast<size_t>(y) * row;
        uint8_t* b = image.rgba.data() + static_cast<size_t>(height - 1 - y) * row;
        std::memcpy(swap.data(), a, row);
        std::memcpy(a, b, row);
        std::memcpy(b, swap.data(), row);
    }
    for (size_t i = 3; i < image.rgba.size(); i += 4) image.rgba[i] = 255;  // the window is opaque
    return image;
}

bool WritePng(const std::string& path, const PixelBuffer& image) {
    std::string png;
    auto append = [](void* context, void* data, int size) {
        static_cast<std::string*>(context)->append(static_cast<const char*>(data), static_cast<size_t>(size));
    };
    // This text stands when the size is empty or encoding fails, because the || chain then stops
    // before WriteWholeFile can give its own reason.
    std::string error = "there is no picture to write";
    if (image.width <= 0 || image.height <= 0 ||
        !stbi_write_png_to_func(append, &png, image.width, image.height, 4, image.rgba.data(), image.width * 4) ||
        !WriteWholeFile(path, png, error)) {
        log::Error("Could not write the screenshot " + path + ": " + error);
        return false;
    }
    log::Info("Screenshot written to " + path);
    return true;
}

}  // namespace engine
