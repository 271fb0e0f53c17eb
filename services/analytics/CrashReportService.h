#pragma once
// The game's own interface; its implementation here is the local stand-in LocalAnalytics (no vendor SDK).
// The crash-report switch of the analytics service family: whether crash reports are
// collected this run. The game sees only this interface.
namespace services {

class CrashReportService {
public:
    virtual ~CrashReportService() = default;
    virtual void SetCrashCollectionEnabled(bool enabled) = 0;
    virtual bool crashCollectionEnabled() const = 0;
};

// The crash-report service this run uses; none until the program picks one.
class CrashReports {
public:
    CrashReports() = delete;
    // Does not take ownership.
    static void Use(CrashReportService* service) { service_ = service; }
    static CrashReportService* service() { return service_; }

private:
    static inline CrashReportService* service_ = nullptr;
};

}  // namespace services
