#pragma once
// The command line of `cricket`.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct Options {
    bool headless = false;
    int64_t frames = -1;  // -1: until the player quits
    std::string screenshot;  // PNG of the window after `frames` frames (30 if not given), then exit
    std::optional<uint64_t> seed;
    bool prefsDump = false;
    std::vector<std::string> prefsSet;  // KEY KIND VALUE
};

// Fills `options`; returns an exit code when the program should stop at once
// (--help, or a command line that does not parse).
std::optional<int> ParseOptions(int argc, const char* const* argv, Options& options);

}  // namespace app
