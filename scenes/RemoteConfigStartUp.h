#pragma once
// The start-up order of the services on the advert root: once the analytics service has
// started, the remote values are fetched; once they are in (or the fetch failed), the
// advert controller starts with the device settings they brought. A fetch that never
// answers holds the adverts back at most kRemoteConfigWait seconds.
namespace engine {
class World;
class GameObject;
}  // namespace engine

class AdController;
class VelqAnalysisManager;

namespace scenes {

inline constexpr float kRemoteConfigWait = 5.0f;  // seconds of game time

// The keys the game tracks, as the fetcher's variables.
inline constexpr const char* kGameSettingsKey = "Game_Settings";
inline constexpr const char* kAppOpenKey = "AppOpen_OnBecomeActive";

void BindServiceStartUp(AdController& controller, VelqAnalysisManager& analytics);

// The remote-configuration fetcher, on its own object kept across scene loads.
engine::GameObject& BuildRemoteConfigFetcher(engine::World& world);

}  // namespace scenes
