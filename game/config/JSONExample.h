#pragma once
// The game-switch record: one remote JSON object that tunes the tutorial skip, the advert
// moments, the cheerleaders, the change-mode popups and the commentary. Keys are spelled
// exactly; a missing key reads as 0 or false.
#include <string>
#include <string_view>

struct JSONExample {
    int StepToSkip = 0;
    int BoundaryCount = 0;
    bool Is_SkipTutorial = false;
    bool Is_BoundaryAd = false;
    bool Is_OverAd = false;
    bool Is_StaticAd = false;
    bool Is_CheerLeader = false;
    bool Is_ChangeModePopup = false;
    bool Is_Commentary = false;
    bool Is_English = false;
    bool Is_Hindi = false;

    // Reads `text` (a JSON object) into `out`. False with `error` when it is not one; a key
    // of the wrong kind reads as 0 or false and is named in `warnings` (empty if none).
    // Whole numbers are read as remote numbers are: toward zero, saturating at the 32-bit ends.
    static bool Read(std::string_view text, JSONExample& out, std::string& error, std::string& warnings);
};
