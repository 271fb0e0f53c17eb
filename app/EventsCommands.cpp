/*
 * Prints a stored analytics log as JSON lines, and keeps a run's local analytics registered for as
 * long as its session object lives.
 */
#include "app/EventsCommands.h"

#include "engine/core/Log.h"
#include "services/analytics/EventLog.h"

namespace app {

int DumpEvents(const std::string& logPath, std::ostream& out) {
    std::string error;
    const auto events = services::EventLog::Read(logPath, error);
    if (!events) {
        engine::log::Error("Cannot read the analytics event log " + error);
        return 1;
    }
    for (const services::LoggedEvent& e : *events) {
        nlohmann::ordered_json line;
        line["t"] = e.t;
        line["service"] = e.service;
        line["name"] = e.name;
        line["params"] = e.params;
        if (e.held) line["held"] = true;
        // With the replace handler, invalid UTF-8 in a logged string becomes a replacement
        // character instead of making dump throw.
        out << line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << '\n';
    }
    // Flushed before the check, so a write that fails only when the buffer empties still returns
    // 1.
    out.flush();
    if (!out) {
        engine::log::Error("Could not write the analytics events out");
        return 1;
    }
    return 0;
}

AnalyticsSession::AnalyticsSession(const std::string& logPath) : local_(logPath) {
    services::Analytics::Use(&local_, &local_);
    services::CrashReports::Use(&local_);
}

AnalyticsSession::~AnalyticsSession() {
    // Runs before local_ is destroyed, so the global pointers don't outlive it.
    services::Analytics::Use(nullptr, nullptr);
    services::CrashReports::Use(nullptr);
}

}  // namespace app
