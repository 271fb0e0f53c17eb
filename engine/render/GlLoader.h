#pragma once
// Loads the OpenGL 3.3 functions for the current context (once per process).
#include <string>

namespace engine {

// False, with the reason in `error`, when no usable GL 3.3 context is current.
bool LoadGlFunctions(std::string* error);

}  // namespace engine
