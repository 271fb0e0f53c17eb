#pragma once
// Positions of the screens in the registry (ScreenManager::screenInfos). They are the
// contract between everything that navigates: a screen is only ever named by these.
namespace ScreenId {

inline constexpr int kMainMenu = 0;
inline constexpr int kCustomization = 1;
inline constexpr int kChallenges = 2;
inline constexpr int kLevelFailed = 3;
inline constexpr int kPause = 4;
inline constexpr int kChallengeSuccess = 5;
inline constexpr int kLoading = 6;
inline constexpr int kSingleWicketResult = 7;
inline constexpr int kStore = 8;
inline constexpr int kSettings = 9;
inline constexpr int kMatchSelection = 10;
inline constexpr int kSingleWicketMatch = 11;
inline constexpr int kStartup = 12;
inline constexpr int kInMatch = 13;
inline constexpr int kBeatYourBestResult = 14;
inline constexpr int kFiveOversSuccess = 15;
inline constexpr int kObjective = 16;
inline constexpr int kInsufficientCoins = 18;
inline constexpr int kWorldRank = 19;
inline constexpr int kChallengesPopup = 20;
inline constexpr int kMultiplayerPopup = 21;
inline constexpr int kMultiplayerMatchmaking = 22;
inline constexpr int kLevelGrid = 23;
inline constexpr int kRemoveAdsCounterPopup = 24;
inline constexpr int kOverCompletedPopup = 25;

}  // namespace ScreenId
