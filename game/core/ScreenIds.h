#pragma once
// Positions of the screens in the registry (ScreenManager::screenInfos). They are the
// contract between everything that navigates: a screen is only ever named by these.
// A new screen goes at the end, with its row in the menu root's screen table.
namespace ScreenId {

enum : int {
    kMainMenu = 0,
    kCustomization = 1,
    kChallenges = 2,
    kLevelFailed = 3,
    kPause = 4,
    kChallengeSuccess = 5,
    kLoading = 6,
    kSingleWicketResult = 7,
    kStore = 8,
    kSettings = 9,
    kMatchSelection = 10,
    kSingleWicketMatch = 11,
    kStartup = 12,
    kInMatch = 13,
    kBeatYourBestResult = 14,
    kFiveOversSuccess = 15,
    kObjective = 16,
    kUnused = 17,  // kept so the positions after it stay where they are
    kInsufficientCoins = 18,
    kWorldRank = 19,
    kChallengesPopup = 20,
    kMultiplayerPopup = 21,
    kMultiplayerMatchmaking = 22,
    kLevelGrid = 23,
    kRemoveAdsCounterPopup = 24,
    kOverCompletedPopup = 25,
    kInningsSummary = 26,  // where the runs went, one button away on every result screen
    kStatistics = 27,      // career figures per mode, from the main menu
    kTournament = 28,      // the tournament: hub, match cards, trophy
    kCount                 // how many screens the registry holds
};

}  // namespace ScreenId
