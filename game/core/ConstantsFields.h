#pragma once
// The match state shared through Constants, one row a field: type, name and the value a
// new process starts with. Constants.h declares the fields from this list and
// Constants::ResetFields() puts every one back to its value here, so the two never drift.
// Rows: X(type, name, initial value).
#define CRICKET_CONSTANTS_FIELDS(X)                                                             \
    X(float, shortNumber, 0)            /* strength band of the next shot: 0.2 .. 1 */          \
    X(int, directionAngleForShot, 0)    /* horizontal angle of a struck ball, degrees */        \
    X(int, currentLevelNumber, 0)       /* challenge level being played */                      \
    X(int, ballNumber, 0)               /* balls bowled in this innings */                      \
    X(int, ballCountForOverAd, 0)       /* deliveries since the last over-completed popup */    \
    X(int, totalBalls, 6)               /* balls allowed in this innings */                     \
    X(int, totalRuns, 0)                /* runs scored in this innings */                       \
    X(int, totalTarget, 0)              /* runs needed to win */                                \
    X(int, oversCount, 0)               /* completed overs (five-overs display) */              \
    X(int, totalBoundaries, 0)          /* boundaries since the process started; never reset */ \
    X(int, rateUsCounter, 0)            /* spaces the result screens' rating prompt */          \
    X(int, stepToSkipTutorialButton, 0) /* remote "StepToSkip" */                               \
    X(int, stepToBoundaryAd, 0)         /* remote "BoundaryCount" */                            \
    X(int, loftPower, 0)                /* 400 while a loft shot is armed */                    \
    X(int, environmentIndex, 0)         /* stadium environment shown next */                    \
    X(int, opponent1Index, 0)                                                                   \
    X(int, opponent2Index, 0)                                                                   \
    X(int, opponent3Index, 0)                                                                   \
    /* Names of the simulated online opponents; empty until a search has drawn them. */         \
    X(std::string, opponent1Name, "")                                                           \
    X(std::string, opponent2Name, "")                                                           \
    X(std::string, opponent3Name, "")                                                           \
    X(std::string, whichAd, "null")   /* reward kind of the rewarded advert in flight */        \
    X(std::string, sceneName, "null") /* scene to load next */                                  \
    X(std::string, selectedMode, "Chellenges")                                                  \
    X(bool, waitForNextShot, false)                                                             \
    X(bool, isCutScenePlaying, false)                                                           \
    X(bool, highScoreIndicationOnce, true)                                                      \
    X(bool, gameOverAd, true)                                                                   \
    X(bool, isFindDistance, false)                                                              \
    X(bool, isFielderRunning, false)                                                            \
    X(bool, isBallGrounded, false)                                                              \
    X(bool, isBallPlayed, false)                                                                \
    X(bool, isWonSingleWicketMatch, false)                                                      \
    /* The innings has a result waiting for its screen: nothing more is scored or bowled. */    \
    X(bool, matchDecided, false)                                                                \
    /* Remote switches, all written together when the remote record arrives. */                 \
    X(bool, isSkipTutorialJson, false)                                                          \
    X(bool, isBoundaryAdJson, false)                                                            \
    X(bool, isOverAdJson, false)                                                                \
    X(bool, isStaticAd, false)                                                                  \
    X(bool, isChangeModePopup, false)                                                           \
    X(bool, isCheerLeader, false)
