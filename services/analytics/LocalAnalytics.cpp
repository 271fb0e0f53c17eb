/*
 * Turns each event call into one LoggedEvent, appends it to the log and then copies it to the
 * trace. LogEvent and SendEvent both end in Record and differ in the service label and in
 * LogEvent's refusal of yes/no parameters. Initialize answers through the callback queue, so it
 * needs a current world.
 */
#include "services/analytics/LocalAnalytics.h"

#include <chrono>
#include <cmath>
#include <utility>

#include "engine/core/Trace.h"
#include "services/core/CallbackQueue.h"

namespace services {
namespace {

double UnixSeconds() {
    using namespace std::chrono;
    const auto ms = duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
    return static_cast<double>(ms) / 1000.0;
}

}  // namespace

LocalAnalytics::LocalAnalytics(const std::string& logPath) : log_(logPath) {}

void LocalAnalytics::Initialize(std::function<void(bool available)> ready) {
    // The log was opened with the service; it is usable even when it fell back to memory.
    CallbackQueue::Current().Post([ready = std::move(ready)] { ready(true); });
}

// Parameters keep their order. A name given twice keeps its first place but takes the last value,
// and an empty list gives {}.
nlohmann::ordered_json LocalAnalytics::ToJson(const std::vector<EventParameter>& parameters) {
    nlohmann::ordered_json params = nlohmann::ordered_json::object();
    for (const EventParameter& p : parameters) std::visit([&](const auto& value) { params[p.name] = value; }, p.value);
    return params;
}

void LocalAnalytics::Record(const char* service, std::string_view name, const std::vector<EventParameter>& parameters) {
    // The held mark is fixed here from the switch as it stands now; turning collection on later
    // does not change events already logged.
    LoggedEvent event{UnixSeconds(), service, std::string(name), ToJson(parameters), !collecting_};
    // Traced once the log has it (or has refused it), so a traced event survives a kill.
    auto trace = [&] {
        nlohmann::ordered_json fields = {{"service", event.service}, {"name", event.name}, {"params", event.params}};
        if (event.held) fields["held"] = true;
        engine::Trace::Event("analytics", fields);
    };
    try {
        log_.Append(event);
    } catch (const ServiceError&) {
        // A refused event is still traced, and the rethrow lets the caller know it was not
        // written.
        trace();
        throw;
    }
    trace();
}

// All parameters are checked before Record runs, so a refused event reaches neither the log nor
// the trace.
void LocalAnalytics::LogEvent(std::string_view name, const std::vector<EventParameter>& parameters) {
    for (const EventParameter& p : parameters)
        if (std::holds_alternative<bool>(p.value))
            throw ServiceError("analytics event \"" + std::string(name) + "\": parameter \"" + p.name +
                               "\" is neither text nor a number");
    Record("analytics", name, parameters);
}

void LocalAnalytics::SetCrashCollectionEnabled(bool enabled) {
    crashReports_ = enabled;
    engine::Trace::Event("crash_reports", {{"enabled", enabled}});
}

void LocalAnalytics::SendEvent(std::string_view name, const EventDictionary& values) { Record("custom", name, values); }

}  // namespace services
