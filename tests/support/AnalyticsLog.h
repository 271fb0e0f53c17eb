#pragma once
// The run's analytics services for a test: the real local services over an event log
// in memory (or a file), in use while it lives. Events() reads back what was sent.
#include <string>
#include <vector>

#include "services/analytics/LocalAnalytics.h"

namespace testing_support {

class AnalyticsLog {
public:
    explicit AnalyticsLog(const std::string& path = {}) : local(path) {
        services::Analytics::Use(&local, &local);
        services::CrashReports::Use(&local);
    }
    ~AnalyticsLog() {
        services::Analytics::Use(nullptr, nullptr);
        services::CrashReports::Use(nullptr);
    }

    std::vector<services::LoggedEvent> Events() const { return local.log().Events(); }
    // How many events of this name were sent.
    int Count(const std::string& name) const {
        int n = 0;
        for (const auto& e : Events()) n += e.name == name;
        return n;
    }

    services::LocalAnalytics local;
};

}  // namespace testing_support
