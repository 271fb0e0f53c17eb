#pragma once
// Where the game's generated sounds, music, commentary and pictures are read from.
#include <filesystem>

namespace engine {

// In this order: $CRICKET_ASSETS when set; the installed folder beside the running
// program (`<bin>/../share/cricket`); the source tree the program was built from
// (left out when $CRICKET_NO_SOURCE_ASSETS is 1, to check an installed game).
std::filesystem::path AssetsDirectory();

}  // namespace engine
