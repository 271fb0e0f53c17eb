/*
 * Turns elapsed real time into one-off analytics events. Start fills the milestone list and picks
 * what drives the checks: a sequence that wakes each second, or Update on each frame. Both end in
 * CheckSessionTime, which looks only at the entry under currentThresholdIndex and moves the index
 * on once that entry is due. startSession is the shared switch: polling goes on while it is true,
 * and it turns false once the list is used up.
 */
#include "game/analytics/VelqSessionTimeManager.h"

#include <array>
#include <cmath>
#include <string>

#include "engine/core/World.h"
#include "game/analytics/VelqAnalysisManager.h"
#include "game/core/AnalyticsSend.h"

namespace {
constexpr std::array<const char*, 11> kThresholdNames{"Session_2_Minutes",  "Session_5_Minutes",  "Session_10_Minutes",
                                                      "Session_15_Minutes", "Session_20_Minutes", "Session_25_Minutes",
                                                      "Session_30_Minutes", "Session_35_Minutes", "Session_40_Minutes",
                                                      "Session_45_Minutes", "Session_50_Plus"};

// The advert-analytics switch on the advert root may silence the milestones.
bool AdvertAnalyticsAllowSends() {
    return !VelqAnalysisManager::Instance || VelqAnalysisManager::Instance->sendAnalytics;
}
}  // namespace

std::string VelqSessionTimeManager::ThresholdName(SessionThreshold threshold) {
    const auto index = static_cast<size_t>(threshold);
    return index < kThresholdNames.size() ? kThresholdNames[index] : std::to_string(index);
}

void VelqSessionTimeManager::Start() {
    sessionThresholds.clear();
    sessionThresholds.push_back({2, SessionThreshold::Session_2_Minutes, false});
    // `next` steps once per multiple of five, so minutes and names stay paired: 5 gets value 1, 10
    // gets 2 and 50 gets 10, Session_50_Plus. A maximum of 55 adds value 11, which ThresholdName
    // turns into "11".
    int next = static_cast<int>(SessionThreshold::Session_5_Minutes);
    for (int m = 2; m <= maxSessionThreshold; ++m)
        if (m % 5 == 0) sessionThresholds.push_back({m, static_cast<SessionThreshold>(next++), false});

    if (sessionTimeMethod == SessionTimeMethods::EverySecond) {
        startSession = true;
        StartSequence(PollEverySecond());
    } else if (sessionTimeMethod == SessionTimeMethods::EveryFrame) {
        startSession = true;
    }
}

engine::Sequence VelqSessionTimeManager::PollEverySecond() {
    while (true) {
        co_await engine::WaitForSecondsRealtime{1.0f};
        if (!startSession) co_return;
        CheckSessionTime();
    }
}

void VelqSessionTimeManager::Update() {
    if (sessionTimeMethod == SessionTimeMethods::EveryFrame && startSession) CheckSessionTime();
}

void VelqSessionTimeManager::CheckSessionTime() {
    // A clock at 125.8 s gives 125, 2 and 5 for the three fields.
    sessionTime = std::floor(static_cast<float>(world().clock().unscaledTime()));
    sessionMinutes = std::floor(sessionTime / 60);
    sessionSeconds = std::floor(std::fmod(sessionTime, 60.0f));
    if (currentThresholdIndex >= static_cast<int>(sessionThresholds.size())) {
        startSession = false;
        return;
    }
    SessionThresholdProperity& milestone = sessionThresholds[static_cast<size_t>(currentThresholdIndex)];
    if (sessionMinutes < static_cast<float>(milestone.SessionThreshold)) return;
    // A milestone silenced by the switch is still marked and passed, so its event is dropped, not
    // sent later.
    milestone.isDone = true;
    if (AdvertAnalyticsAllowSends()) analytics::Send(ThresholdName(milestone.thresholdsState));
    ++currentThresholdIndex;
}
