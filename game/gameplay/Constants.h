#pragma once
// The shared, process-wide match state and the stored-preference accessors.
// Nothing here is saved: the fields live as long as the process and survive
// scene loads. The stored preferences themselves are catalogued in PrefKeys.h.
#include <string>
#include <string_view>

#include "engine/core/Component.h"

class Constants : public engine::Component {
public:
    // --- match state (initial values are those at process start) ---
    static inline float shortNumber = 0;             // strength band of the next shot: 0.2 .. 1
    static inline int directionAngleForShot = 0;     // horizontal angle of a struck ball, degrees
    static inline int currentLevelNumber = 0;        // challenge level being played
    static inline int ballNumber = 0;                // balls bowled in this innings
    static inline int ballCountForOverAd = 0;        // deliveries since the last over-completed popup
    static inline int totalBalls = 6;                // balls allowed in this innings
    static inline int totalRuns = 0;                 // runs scored in this innings
    static inline int totalTarget = 0;               // runs needed to win
    static inline int oversCount = 0;                // completed overs (five-overs display)
    static inline int totalBoundaries = 0;           // boundaries since the process started; never reset
    static inline int rateUsCounter = 0;             // spaces the result screens' rating prompt
    static inline int stepToSkipTutorialButton = 0;  // remote "StepToSkip"
    static inline int stepToBoundaryAd = 0;          // remote "BoundaryCount"
    static inline int loftPower = 0;                 // 400 while a loft shot is armed
    static inline int environmentIndex = 0;          // stadium environment shown next
    static inline int opponent1Index = 0;
    static inline int opponent2Index = 0;
    static inline int opponent3Index = 0;
    // Names of the simulated online opponents; empty until a search has drawn them.
    static inline std::string opponent1Name;
    static inline std::string opponent2Name;
    static inline std::string opponent3Name;
    static inline std::string whichAd = "null";    // reward kind of the rewarded advert in flight
    static inline std::string sceneName = "null";  // scene to load next
    static inline std::string selectedMode = "Chellenges";
    static inline bool waitForNextShot = false;
    static inline bool isCutScenePlaying = false;
    static inline bool highScoreIndicationOnce = true;
    static inline bool gameOverAd = true;
    static inline bool isFindDistance = false;
    static inline bool isFielderRunning = false;
    static inline bool isBallGrounded = false;
    static inline bool isBallPlayed = false;
    static inline bool isWonSingleWicketMatch = false;
    // The innings has a result waiting for its screen: nothing more is scored or bowled.
    static inline bool matchDecided = false;
    // Remote switches, all written together when the remote record arrives.
    static inline bool isSkipTutorialJson = false;
    static inline bool isBoundaryAdJson = false;
    static inline bool isOverAdJson = false;
    static inline bool isStaticAd = false;
    static inline bool isChangeModePopup = false;
    static inline bool isCheerLeader = false;

    // --- stored preferences (the same store every class reads with its own defaults) ---
    static int GetPref(std::string_view key);  // 0 when absent
    static void SetPrefs(std::string_view key, int value);
    static float GetPrefFloat(std::string_view key);  // 0.3 when absent
    static void SetPrefsFloat(std::string_view key, float value);
    static std::string GetPrefString(std::string_view key);  // "YOU" when absent
    static void SetPrefsString(std::string_view key, std::string_view value);

    // Starts a fresh innings: clears the per-innings counters. The ball limit, the
    // target, the mode and the flags are kept, so a restarted level keeps its rules.
    static void ResetGameplayScene();

    // A fresh install's settings: sound, music and commentary on. Keys already stored
    // are left alone.
    static void WriteFirstRunDefaults();
    // Writes the first-run defaults.
    void Start() override;
};
