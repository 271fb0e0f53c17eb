#include "scenes/AnalyticsRoot.h"

#include "engine/core/World.h"
#include "game/analytics/AnalyticsManager.h"
#include "game/analytics/VelqSessionTimeManager.h"

namespace scenes {
namespace {
// The session clock is read once a second of real time, up to the 50-minute milestone.
constexpr auto kSessionPolling = VelqSessionTimeManager::SessionTimeMethods::EverySecond;
constexpr int kLastSessionMilestone = 50;
}  // namespace

engine::GameObject& BuildAnalyticsRoot(engine::World& world) {
    engine::GameObject& root = world.CreateObject("AnalyticsManager");
    root.AddComponent<AnalyticsManager>();
    auto& session = root.AddComponent<VelqSessionTimeManager>();
    session.sessionTimeMethod = kSessionPolling;
    session.maxSessionThreshold = kLastSessionMilestone;
    return root;
}

}  // namespace scenes
