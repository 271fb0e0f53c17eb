#pragma once
// Image files of File sprites (PNG, JPEG under assets/ui/), loaded as GL textures when first
// drawn. Pictures not drawn for a while, and past a byte budget the least recently drawn, are
// let go (to be loaded again if drawn again), so screens no longer shown do not keep theirs.
#include <set>
#include <string>

#include "engine/core/BoundedCache.h"
#include "engine/ui/draw/GlTexture.h"

namespace engine {

class SpriteTextureCache {
public:
    static constexpr size_t kBudgetBytes = 16u << 20;
    static constexpr int64_t kKeepFrames = 600;
    explicit SpriteTextureCache(size_t budgetBytes = kBudgetBytes) : textures_(budgetBytes) {}

    // Null when the file is missing or unreadable (the image then draws as its colour);
    // a failure is logged once per path. Valid until the next EndFrame.
    const GlTexture* Get(const std::string& absolutePath);
    // Call once a frame: what was drawn before may be let go.
    void EndFrame();

    size_t size() const { return textures_.size(); }
    size_t bytes() const { return textures_.bytes(); }

private:
    BoundedCache<std::string, GlTexture> textures_;
    std::set<std::string> failed_;
};

}  // namespace engine
