#pragma once
// The game's own interfaces; their implementation here is the local stand-in LocalAnalytics (no vendor SDK).
// The two outside analytics services the game reports to: the analytics service
// (named events with typed parameters) and the custom-event service (named events with
// a dictionary of values). The game sees only these interfaces.
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace services {

// Text, a whole number or a real number; the custom-event service also takes yes/no.
using EventValue = std::variant<std::string, int64_t, double, bool>;

struct EventParameter {
    std::string name;
    EventValue value;
};

// The custom-event service's dictionary, in the order its entries were given.
using EventDictionary = std::vector<EventParameter>;

// What a service raises when it could not take an event.
class ServiceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class AnalyticsService {
public:
    virtual ~AnalyticsService() = default;

    // Starts the service. `ready` is called later, on the main thread by the frame loop
    // (never inside this call), with whether the service can be used.
    virtual void Initialize(std::function<void(bool available)> ready) = 0;

    // Parameter values are text, integers or doubles. Throws ServiceError on a failure.
    virtual void LogEvent(std::string_view name, const std::vector<EventParameter>& parameters) = 0;

    // Whether events may leave the device (on by default). While off they are kept in the
    // local log only, marked as held; the crash-report switch waits for it as well.
    virtual void SetCollectionEnabled(bool /*enabled*/) {}
    virtual bool collectionEnabled() const { return true; }
};

class CustomEventService {
public:
    virtual ~CustomEventService() = default;

    // Throws ServiceError on a failure.
    virtual void SendEvent(std::string_view name, const EventDictionary& values) = 0;
};

// The services this run reports to; empty until the program picks them.
class Analytics {
public:
    Analytics() = delete;
    // Does not take ownership; the services must outlive their use here.
    static void Use(AnalyticsService* analytics, CustomEventService* customEvents) {
        analytics_ = analytics;
        customEvents_ = customEvents;
    }
    static AnalyticsService* service() { return analytics_; }
    static CustomEventService* customEvents() { return customEvents_; }

private:
    static inline AnalyticsService* analytics_ = nullptr;
    static inline CustomEventService* customEvents_ = nullptr;
};

}  // namespace services
