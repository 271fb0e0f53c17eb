#pragma once
// The run's remote-configuration service: the local one, reading --remote-config FILE,
// else remote-config.json in the game's configuration folder when there is one.
#include <string>

namespace engine {
class World;
}

namespace app {

class RemoteConfigSession {
public:
    // `path`: the --remote-config file; empty: the configuration folder's, if any.
    explicit RemoteConfigSession(const std::string& path);
    ~RemoteConfigSession();
    RemoteConfigSession(const RemoteConfigSession&) = delete;
    RemoteConfigSession& operator=(const RemoteConfigSession&) = delete;

    void Start(engine::World& world);
    const std::string& source() const { return source_; }

private:
    std::string source_;
};

}  // namespace app
