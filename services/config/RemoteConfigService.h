#pragma once
// The game's own interface; its implementation here is the local stand-in LocalRemoteConfig (no vendor SDK).
// The remote-configuration service the game takes its tuning switches and advert
// settings from: defaults, fetch, activate, every value, and how the last fetch went.
// The game sees only this interface; values are texts the game reads as it needs
// (a number, a yes/no, a JSON document).
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace services {

// How a fetch request ended, as a task ends.
enum class FetchOutcome { Completed, Faulted, Canceled };

enum class LastFetchStatus { Success, Failure, Pending };

enum class FetchFailureReason { Invalid, Throttled, Error };

struct RemoteConfigInfo {
    LastFetchStatus lastFetchStatus = LastFetchStatus::Pending;  // Pending until a fetch has answered
    FetchFailureReason lastFetchFailureReason = FetchFailureReason::Invalid;
    double fetchTime = 0;         // Unix seconds of the last successful fetch; 0 before one
    double throttledEndTime = 0;  // Unix seconds before which a fetch is refused
};

// Key to value text, in the service's order.
using RemoteValues = std::map<std::string, std::string>;

class RemoteConfigService {
public:
    virtual ~RemoteConfigService() = default;

    // The values the game knows before any fetch; `done` is called later by the frame loop.
    virtual void SetDefaults(RemoteValues defaults, std::function<void()> done) = 0;
    // Asks for the values. A cache younger than `cacheExpirationSeconds` may answer
    // instead (0: always fetch). `done` is called later by the frame loop, never inside
    // this call; Info() tells how the fetch went by then.
    virtual void Fetch(double cacheExpirationSeconds, std::function<void(FetchOutcome)> done) = 0;
    // Makes the fetched values the active ones; `done` says whether anything changed.
    virtual void Activate(std::function<void(bool changed)> done) = 0;
    // The active values over the defaults.
    virtual RemoteValues AllValues() const = 0;
    virtual RemoteConfigInfo Info() const = 0;
};

// The service this run takes its values from; none until the program picks one.
// It also passes on the value set of each successful fetch: the part of the game that
// fetches hands the values it has taken to Publish, and every subscriber receives them,
// in the order they subscribed (a subscriber added or removed meanwhile counts from the
// next set on).
class RemoteConfig {
public:
    using Subscriber = std::function<void(const RemoteValues&)>;
    using Token = uint64_t;

    RemoteConfig() = delete;
    // Does not take ownership.
    static void Use(RemoteConfigService* service) { service_ = service; }
    static RemoteConfigService* service() { return service_; }

    static Token Subscribe(Subscriber subscriber) {
        subscribers_.emplace_back(nextToken_, std::move(subscriber));
        return nextToken_++;
    }
    static void Unsubscribe(Token token) {
        std::erase_if(subscribers_, [token](const auto& entry) { return entry.first == token; });
    }
    static size_t subscriberCount() { return subscribers_.size(); }
    static void Publish(const RemoteValues& values) {
        const auto subscribers = subscribers_;
        for (const auto& entry : subscribers) entry.second(values);
    }
    // No subscriber left, as in a new process (tests).
    static void ClearSubscribers() { subscribers_.clear(); }

private:
    static inline RemoteConfigService* service_ = nullptr;
    static inline std::vector<std::pair<Token, Subscriber>> subscribers_;
    static inline Token nextToken_ = 1;
};

}  // namespace services
