#pragma once
// Reports how long a session has lasted: an analytics event at 2 minutes and at every
// fifth minute up to `maxSessionThreshold` ("Session_2_Minutes" ... "Session_50_Plus"),
// one milestone per check of the clock.
#include <string>
#include <vector>

#include "engine/core/Component.h"

class VelqSessionTimeManager : public engine::Component {
public:
    enum class SessionTimeMethods { EverySecond = 0, EveryFrame = 1 };
    enum class SessionThreshold {
        Session_2_Minutes = 0,
        Session_5_Minutes,
        Session_10_Minutes,
        Session_15_Minutes,
        Session_20_Minutes,
        Session_25_Minutes,
        Session_30_Minutes,
        Session_35_Minutes,
        Session_40_Minutes,
        Session_45_Minutes,
        Session_50_Plus
    };
    struct SessionThresholdProperity {
        int SessionThreshold = 0;  // minutes
        VelqSessionTimeManager::SessionThreshold thresholdsState{};
        bool isDone = false;
    };

    // Scene settings: how the clock is polled (a check every 1 s of real time, or every
    // frame) and the last milestone in minutes.
    SessionTimeMethods sessionTimeMethod = SessionTimeMethods::EverySecond;
    bool startSession = false;
    float sessionTime = 0;     // whole seconds since the game started
    float sessionMinutes = 0;  // whole minutes of sessionTime
    float sessionSeconds = 0;  // the seconds part
    int maxSessionThreshold = 50;
    std::vector<SessionThresholdProperity> sessionThresholds;
    int currentThresholdIndex = 0;

    // The event name of a milestone; values past Session_50_Plus are named by their number.
    static std::string ThresholdName(SessionThreshold threshold);

    // Builds the milestones from the settings and starts polling (before the first frame,
    // so a scene can set them after adding the component).
    void Start() override;
    void Update() override;
    // Reads the clock and reports the next milestone if it is due.
    void CheckSessionTime();

private:
    engine::Sequence PollEverySecond();
};
