#pragma once
// Image files of File sprites (PNG, JPEG under assets/ui/), loaded once as GL textures.
#include <map>
#include <string>

#include "engine/ui/draw/GlTexture.h"

namespace engine {

class SpriteTextureCache {
public:
    // Null when the file is missing or unreadable (the image then draws as its colour);
    // a failure is logged once per path.
    const GlTexture* Get(const std::string& absolutePath);

private:
    std::map<std::string, GlTexture> textures_;  // an invalid texture marks a failed load
};

}  // namespace engine
