#pragma once
// The one way the game reports player behaviour: every screen calls this facade, which
// sends to the analytics service (events with parameters) or the custom-event service
// (events with a dictionary). Event and parameter names are the services' wire values,
// misspellings and trailing spaces included. Sends never throw: a failure is logged
// and the game goes on; a once-only guard is stored before its send and never retried.
#include <cstdint>
#include <string>

#include "game/core/GenericSingletonClass.h"

class AnalyticsManager : public GenericSingletonClass<AnalyticsManager> {
public:
    enum class LevelStates { started = 0, ended = 1, endMatch = 2, startedMatch = 3, clickState = 4, sucessState = 5 };
    enum class levelState {
        LEVEL_STARTED = 0,
        LEVEL_ENDED = 1,
        HIGH_LEVEL_STARTED = 2,
        HIGH_LEVEL_ENDED = 3,
        BALL_UNLOCKED_NUMBER = 4,
        OTHER_MODES = 5
    };
    enum class rewardedstate {
        FREE_COINS = 0,
        EXTRA_LIFE = 1,
        POWER_INCREASE = 2,
        HEALTH_INCREASE = 3,
        UNLOCK_LEVEL = 4,
        NO_VIDEO = 5,
        UNLOCK_PLAYER = 6,
        DOUBLE_COINS = 7
    };

    bool TimeSpentAnalytics = true;  // read by nothing

    // The installed application's version, as the events report it.
    static const std::string& AppVersion();
    // Whether the analytics service has said it is ready (its start-up callback came).
    static bool serviceReady() { return serviceReady_; }
    // Not ready and no facade, as in a new process (each test case starts so).
    static void ResetStatics() {
        serviceReady_ = false;
        instance.reset();
    }

    void Awake() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    // --- the analytics service; each plain operation calls its twin at once ---
    void FTF_Event_FirebaseAnalytics(const std::string& currentState);  // "User_Behavior", once per install
    void FTF_Event_FirebaseAnalyticsWithDelay(const std::string& currentState);
    void Sixathon_Event_FirebaseAnalytics(const std::string& currentState);
    void Sixathon_Event_FirebaseAnalyticsWithDelay(const std::string& currentState);
    void BYB_Event_FirebaseAnalytics(const std::string& currentState);
    void BYB_Event_FirebaseAnalyticsWithDelay(const std::string& currentState);
    void ItemUnlocked(const std::string& itemName, int index);
    void ItemUnlockedWithDelay(const std::string& itemName, int index);
    void TotalScoreBeatYourBest(int highScore);
    void BallFill_MenuClaimedWithDelay(int highScore);
    void DealPacks(const std::string& dealpack);
    void DealPacksWithDelay(const std::string& dealpack);
    void MatchPlayed(const std::string& matchName, LevelStates lvlstate);
    void MatchPlayedWithDelay(const std::string& matchName, LevelStates lvlstate);
    void ButtonClicked(const std::string& itemName);
    void ButtonClickedWithDelay(const std::string& itemName);
    void InappButtonClicked(const std::string& itemName, LevelStates lvlstate);
    void InappButtonClickedWithDelay(const std::string& itemName, LevelStates lvlstate);
    void TutorialAnalysis(const std::string& itemName);
    void TutorialAnalysisWithDelay(const std::string& itemName);
    void GameplayWithNet(const std::string& state);
    void GameplayWithNetWithDelay(const std::string& state);
    // Once per level and state: stored "StageStart" + n / "StageEnd" + n.
    void LevelsAnalytics(int levelno, LevelStates lvlstate);
    void LevelsAnalyticsWithDelay(int levelno, LevelStates lvlstate);

    // --- the custom-event service ---
    void MoreGamesQuit();
    void MoreGamesCancel();
    void MoreGamesMore();
    void PrivacyPolicyConsentYes();
    void PrivacyPolicyConsentNo();
    void PrivacyPolicyDocumentReading();
    void HouseAdsNameEvent(const std::string& name);
    void HouseAds_SpecificGameEvent_Click(const std::string& name, const std::string& input);
    void otherads(int adcompany);
    void adsServed(const std::string& type);
    // Sent only when the stored "Version" is not this version, which it then becomes.
    void currentVersion();
    void GameStartStatus();
    void InternetConnection(bool check);
    void characterUnlock(int characterId);
    void characterDeath(int levelId, int characterId);
    void miniEvents(const std::string& events, const std::string& status);
    void rewarded_watch(rewardedstate gamestate, int playerID, int levelno);
    // Started and ended once per level (stored "Stage_Start" + n / "Stage_End" + n).
    void LevelStatus(levelState levelstate, int levelNumber);
    void rateus();
    void moregames();
    void AdsLoadStatus(const std::string& loc);
    void InHouseLoadStatus(const std::string& loc);
    void languageSelect(const std::string& lang);
    void AutoFire(const std::string& itemName, bool status);
    void MatchesWon();
    void MatchesLoss();
    void crossPromotionAnalysis(const std::string& status);

    // Adds the whole seconds of real time since the previous count (since the start, the
    // first time) to stored "TimeSpend" and saves. Runs on resume and on quit.
    void userTimeSpent();

private:
    static inline bool serviceReady_ = false;
    int64_t countedSeconds_ = 0;  // whole seconds of this run already in "TimeSpend"
};
