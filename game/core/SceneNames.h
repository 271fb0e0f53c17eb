#pragma once
// The names the scenes are registered and loaded under, in build order.
namespace SceneName {

inline constexpr const char* kAdsInitializer = "AdsInitializer";  // start-up: services, then the menu root
inline constexpr const char* kPrivacyPolicy = "PrivacyPolicy";    // start-up: the consent dialog
inline constexpr const char* kMenuLoading = "MenuLoading";        // start-up: the menu root, then the menu
inline constexpr const char* kMainMenu = "MainMenu";
inline constexpr const char* kGameplay = "Gameplay";   // the batting match
inline constexpr const char* kActivity = "Activity";   // the practice drills
inline constexpr const char* kMiniGame = "Mini Game";  // the power-hitting contest

}  // namespace SceneName
