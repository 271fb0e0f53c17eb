/*
 * Picks the configuration source once, on construction; Start gives it to the world's local
 * service before making that service the current one, and the destructor clears that choice.
 */
#include "app/RemoteConfigSession.h"

#include <filesystem>
#include <system_error>

#include "engine/core/World.h"
#include "services/config/LocalRemoteConfig.h"

namespace app {

RemoteConfigSession::RemoteConfigSession(const std::string& path) : source_(path) {
    if (!source_.empty()) return;
    const std::string folderFile = services::RemoteConfigDocument::DefaultPath();
    std::error_code error;
    // With an error_code a failed lookup counts as no file instead of throwing.
    if (!folderFile.empty() && std::filesystem::exists(folderFile, error)) source_ = folderFile;
}

RemoteConfigSession::~RemoteConfigSession() { services::RemoteConfig::Use(nullptr); }

void RemoteConfigSession::Start(engine::World& world) {
    auto& service = world.Service<services::LocalRemoteConfig>();
    service.SetSource(source_);
    services::RemoteConfig::Use(&service);
}

}  // namespace app
