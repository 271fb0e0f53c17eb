#pragma once
// Local stand-in: the remote-configuration service, read from a file; needs no vendor SDK or network.
// The remote-configuration service as it works on this machine: a fetch reads the JSON
// document (RemoteConfigFile.h) and answers after its latency, on the main thread by the
// frame loop. No document, or one that does not read, is a failed fetch (reason Error)
// that leaves the defaults in place; the document (or a test) can make fetches fail,
// be throttled, stay pending or be cancelled. Activation takes effect at once.
//
// Every answer goes to the match trace as {"ev":"config","op":"fetch"|"activate"|"failed",...},
// a failure with its "reason" ("error", "throttled", "pending", "cancelled").
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "services/config/RemoteConfigFile.h"
#include "services/config/RemoteConfigService.h"

namespace services {

class LocalRemoteConfig final : public RemoteConfigService, public engine::Subsystem {
public:
    // A service of the world (World::Service<LocalRemoteConfig>()).
    explicit LocalRemoteConfig(engine::World& world);

    // The document fetches read; empty: there is none.
    void SetSource(std::string path) { path_ = std::move(path); }
    // Every fetch ends this way whatever the document says (tests); none: as the document says.
    void ForceFetch(std::optional<FetchBehaviour> behaviour) { forced_ = behaviour; }
    // Unix seconds now (tests replace the clock).
    std::function<double()> unixNow;

    void SetDefaults(RemoteValues defaults, std::function<void()> done) override;
    void Fetch(double cacheExpirationSeconds, std::function<void(FetchOutcome)> done) override;
    void Activate(std::function<void(bool changed)> done) override;
    RemoteValues AllValues() const override;
    RemoteConfigInfo Info() const override { return info_; }

    void AfterUpdate(float dt) override;

private:
    struct PendingFetch {
        double due = 0;  // frame-loop real time
        double cacheExpiration = 0;
        std::function<void(FetchOutcome)> done;
        bool read = false;  // the document was read (else `error` says why not)
        RemoteConfigDocument doc;
        std::string error;
    };

    FetchOutcome Answer(PendingFetch& fetch);
    void Post(std::function<void()> callback);
    double Unix() const;

    engine::World& world_;
    std::string path_;
    std::optional<FetchBehaviour> forced_;
    RemoteValues defaults_;
    RemoteValues fetched_;
    RemoteValues active_;
    bool haveFetched_ = false;
    RemoteConfigInfo info_;
    std::vector<PendingFetch> fetches_;
    std::vector<std::function<void()>> callbacks_;
};

}  // namespace services
