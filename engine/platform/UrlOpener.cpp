/*
 * Checks the scheme, then leaves the rest to SDL.
 */
#include "engine/platform/UrlOpener.h"

#include <SDL.h>

#include "engine/core/Log.h"

namespace engine {

bool OpenUrl(const std::string& url) {
    if (url.rfind("https://", 0) != 0) {
        log::Error("Only https addresses are opened, not '" + url + "'");
        return false;
    }
    if (SDL_OpenURL(url.c_str()) != 0) {
        log::Warning("Could not open " + url + ": " + SDL_GetError());
        return false;
    }
    return true;
}

}  // namespace engine
