#include "engine/ui/draw/SpriteTextureCache.h"

#include <stb_image.h>

#include "engine/core/Log.h"

namespace engine {

const GlTexture* SpriteTextureCache::Get(const std::string& path) {
    if (path.empty()) return nullptr;
    auto it = textures_.find(path);
    if (it == textures_.end()) {
        int w = 0, h = 0, channels = 0;
        stbi_uc* pixels = stbi_load(path.c_str(), &w, &h, &channels, 4);
        GlTexture texture;
        if (pixels) {
            texture = GlTexture(pixels, w, h);
            stbi_image_free(pixels);
        } else {
            log::Warning("Could not load the interface image " + path);
        }
        it = textures_.emplace(path, std::move(texture)).first;
    }
    return it->second.valid() ? &it->second : nullptr;
}

}  // namespace engine
