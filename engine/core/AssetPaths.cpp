/*
 * Settles on one asset folder from the environment, the running program's location or a
 * compiled-in path. Only the installed folder is checked on disk; the others are returned as they
 * stand, and the result can be empty.
 */
#include "engine/core/AssetPaths.h"

#include <cstdlib>
#include <cstring>
#include <system_error>

#ifndef CRICKET_ASSETS_DIR
#define CRICKET_ASSETS_DIR "assets"
#endif
#ifndef CRICKET_INSTALLED_ASSETS
#define CRICKET_INSTALLED_ASSETS "../share/cricket"
#endif

namespace engine {
namespace {

bool Env(const char* name, const char* value) {
    const char* v = std::getenv(name);
    return v && std::strcmp(v, value) == 0;
}

}  // namespace

std::filesystem::path AssetsDirectory() {
    if (const char* env = std::getenv("CRICKET_ASSETS"); env && *env) return env;
    std::error_code ec;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        // A program at /usr/bin/game gives /usr/bin/../share/cricket, which normalises to
        // /usr/share/cricket.
        const std::filesystem::path installed = (self.parent_path() / CRICKET_INSTALLED_ASSETS).lexically_normal();
        if (std::filesystem::is_directory(installed / "sounds", ec)) return installed;
    }
    if (Env("CRICKET_NO_SOURCE_ASSETS", "1")) return {};
    return CRICKET_ASSETS_DIR;
}

}  // namespace engine
