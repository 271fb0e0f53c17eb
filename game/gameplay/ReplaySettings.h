#pragma once
// Whether a four, six or wicket is shown again as an instant replay: the stored
// `Replays` setting (on unless it is 0), unless the run has decided for itself
// (`--replays`, or off for the bots, scripts and played-back recordings).
#include <optional>

struct ReplaySettings {
    // Set once by the program for the whole run; empty: the stored setting decides.
    static inline std::optional<bool> forced;

    static bool On();
    // Stores the player's choice (the settings screen's switch).
    static void Store(bool on);
    static bool Stored();
};
