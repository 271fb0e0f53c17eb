#pragma once
// SDL key codes to the engine's keys (platform layer only).
#include "engine/core/Key.h"

namespace engine {

// `sdlKeycode` is an SDL_Keycode; keys the game has no name for map to Key::Unknown.
Key KeyFromSdl(int sdlKeycode);

}  // namespace engine
