#pragma once
// Local stand-in: the analytics, custom-event and crash-report services; needs no vendor SDK.
// The analytics and custom-event services as they work on this machine: every event is
// written to the durable event log (service "analytics" or "custom") and to the match
// trace as {"ev":"analytics","service":..,"name":..,"params":{..}}. While collection is
// off, events are only kept here and marked "held": true in the log and the trace.
#include <memory>
#include <string>

#include "services/analytics/AnalyticsService.h"
#include "services/analytics/CrashReportService.h"
#include "services/analytics/EventLog.h"

namespace services {

// Its crash-report switch is kept and traced ({"ev":"crash_reports","enabled":..}); on this
// machine a crash is reported by the log and the save's own crash safety, not uploaded.
class LocalAnalytics final : public AnalyticsService, public CustomEventService, public CrashReportService {
public:
    // `logPath` empty: the log is kept in memory.
    explicit LocalAnalytics(const std::string& logPath);

    void Initialize(std::function<void(bool available)> ready) override;
    void LogEvent(std::string_view name, const std::vector<EventParameter>& parameters) override;
    void SendEvent(std::string_view name, const EventDictionary& values) override;
    // The crash-report switch.
    void SetCrashCollectionEnabled(bool enabled) override;
    bool crashCollectionEnabled() const override { return crashReports_; }
    // Whether events may leave this machine (the player answered the consent dialog).
    void SetCollectionEnabled(bool enabled) override { collecting_ = enabled; }
    bool collectionEnabled() const override { return collecting_; }

    EventLog& log() { return log_; }
    const EventLog& log() const { return log_; }

    // An event's parameters as the log and the trace keep them.
    static nlohmann::ordered_json ToJson(const std::vector<EventParameter>& parameters);

private:
    void Record(const char* service, std::string_view name, const std::vector<EventParameter>& parameters);

    EventLog log_;
    bool crashReports_ = false;
    bool collecting_ = true;
};

}  // namespace services
