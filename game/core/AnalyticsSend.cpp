/*
 * Passes events to the analytics and custom-event services and turns each failure into a false
 * result. Send and SendCustom look up their service on every call, drop the event when there is
 * none, and otherwise make the call inside Wrapped. Failures go through LogOnce, which shares one
 * process-wide set of failures already reported.
 */
#include "game/core/AnalyticsSend.h"

#include <exception>
#include <set>
#include <string>

#include "engine/core/Log.h"

namespace analytics {
namespace {

// A service that fails every event (a full disk) would otherwise fill the log: each
// different failure is logged once, with the first event it cost.
std::set<std::string>& Logged() {
    static std::set<std::string> logged;
    return logged;
}
void LogOnce(const std::string& failure, const std::string& message) {
    // insert().second is true only for a failure not seen before, so repeats stay silent until
    // ForgetLoggedFailures() clears the set.
    if (Logged().insert(failure).second) engine::log::Error(message);
}
void LogOnce(const std::string& message) { LogOnce(message, message); }

// True means the call returned without throwing; the service's own verdict is not consulted.
template <class Call>
bool Wrapped(const char* what, std::string_view name, Call&& call) {
    try {
        call();
        return true;
    } catch (const std::exception& e) {
        // The key leaves out the event name: if ten events fail with the same what() text, one
        // line is logged, naming the first.
        LogOnce(std::string(what) + e.what(),
                std::string(what) + " event \"" + std::string(name) + "\" was not sent: " + e.what());
    } catch (...) {
        LogOnce(std::string(what) + " event \"" + std::string(name) + "\" was not sent: the service failed");
    }
    return false;
}

}  // namespace

bool Send(std::string_view name, const std::vector<services::EventParameter>& parameters) {
    services::AnalyticsService* service = services::Analytics::service();
    if (!service) {
        LogOnce("No analytics service: analytics events are not sent");
        return false;
    }
    return Wrapped("Analytics", name, [&] { service->LogEvent(name, parameters); });
}

bool SendCustom(std::string_view name, const services::EventDictionary& values) {
    services::CustomEventService* service = services::Analytics::customEvents();
    if (!service) {
        LogOnce("No custom-event service: custom events are not sent");
        return false;
    }
    return Wrapped("Custom", name, [&] { service->SendEvent(name, values); });
}

void ForgetLoggedFailures() { Logged().clear(); }

}  // namespace analytics
