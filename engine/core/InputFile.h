#pragma once
// Reading a file the player hands the game (a settings file, a script, a recording).
// Only a regular file is read: a pipe, a device or a folder is refused at once instead
// of stalling the start or being read without end, and a file longer than its limit is
// refused before its bytes are taken. A link is followed, but what it leads to must be
// a regular file too.
#include <cstddef>
#include <string>

namespace engine {

// True with the whole of `path` in `text`; false with `error` ("PATH: why") saying what
// is wrong: missing, not a regular file, longer than `maxBytes`, a read error.
bool ReadInputFile(const std::string& path, size_t maxBytes, std::string& text, std::string& error);

// "a FIFO", "a character device", "a directory"...: what a file that is not a regular one is.
std::string FileKindName(unsigned mode);

}  // namespace engine
