#pragma once
// Writes a file that a reader expects whole (a screenshot): the bytes go to a temporary
// name beside it, reach the disk, and only then take the file's name, so a full disk or
// a crash never leaves a cut-short file under that name (an older one stays as it was).
// A device or pipe (/dev/stdout) has no "beside it" and is written directly, every byte checked.
#include <string>
#include <string_view>

namespace engine {

// False, with the reason in `error`, when the file did not get every byte.
bool WriteWholeFile(const std::string& path, std::string_view bytes, std::string& error);

}  // namespace engine
