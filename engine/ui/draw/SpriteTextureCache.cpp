/*
 * Loads image files into textures on first request and keeps them by path. A path that fails goes
 * into a set that is never emptied here, so later requests return null without touching the disk.
 */
#include "engine/ui/draw/SpriteTextureCache.h"

#include <stb_image.h>

#include "engine/core/Log.h"
#include "engine/core/MemoryLedger.h"

namespace engine {

const GlTexture* SpriteTextureCache::Get(const std::string& path) {
    if (path.empty() || failed_.count(path)) return nullptr;
    if (const GlTexture* kept = textures_.Find(path)) return kept;
    int w = 0, h = 0, channels = 0;
    stbi_uc* pixels = stbi_load(path.c_str(), &w, &h, &channels, 4);
    if (!pixels) {
        log::Warning("Could not load the interface image " + path);
        failed_.insert(path);
        return nullptr;
    }
    GlTexture texture(pixels, w, h);
    stbi_image_free(pixels);
    // The cost counts 4 bytes a pixel because the load forces four channels, whatever the file
    // holds; widening first keeps the product out of int.
    const GlTexture& kept = textures_.Insert(path, std::move(texture), static_cast<size_t>(w) * h * 4);
    MemoryLedger::Set("sprite textures", textures_.bytes(), textures_.size());
    return &kept;
}

void SpriteTextureCache::EndFrame() {
    textures_.NextRound();
    const size_t before = textures_.size();
    textures_.DropUnusedFor(kKeepFrames);
    if (textures_.size() != before) MemoryLedger::Set("sprite textures", textures_.bytes(), textures_.size());
}

}  // namespace engine
