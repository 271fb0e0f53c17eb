#pragma once
// The analytics side of a run: the services it reports to, and --events-dump.
#include <ostream>
#include <string>

#include "services/analytics/LocalAnalytics.h"

namespace app {

// Prints the event log at `logPath` as JSON lines {"t","service","name","params"}, oldest
// first. No log yet prints nothing. Returns 0, or 1 (logged) when the log cannot be read
// or `out` refused the lines.
int DumpEvents(const std::string& logPath, std::ostream& out);

// The local analytics services for this run, in use from construction to destruction.
class AnalyticsSession {
public:
    // `logPath` empty: the run's events are kept in memory.
    explicit AnalyticsSession(const std::string& logPath);
    ~AnalyticsSession();
    AnalyticsSession(const AnalyticsSession&) = delete;
    AnalyticsSession& operator=(const AnalyticsSession&) = delete;

    services::LocalAnalytics& services() { return local_; }

private:
    services::LocalAnalytics local_;
};

}  // namespace app
