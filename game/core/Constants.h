#pragma once
// The shared, process-wide match state and the stored-preference accessors.
// Nothing here is saved: the fields live as long as the process and survive
// scene loads. The stored preferences themselves are catalogued in PrefKeys.h.
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "game/core/ConstantsFields.h"
#include "game/core/Signal.h"

class Constants : public engine::Component {
public:
    // --- match state: the fields of ConstantsFields.h, at their new-process values ---
#define CRICKET_CONSTANTS_DECLARE(type, name, initial) static inline type name = initial;
    CRICKET_CONSTANTS_FIELDS(CRICKET_CONSTANTS_DECLARE)
#undef CRICKET_CONSTANTS_DECLARE

    // Every field above back to its new-process value (each test case starts so).
    static void ResetFields();

    // --- stored preferences (the same store every class reads with its own defaults) ---
    static int GetPref(std::string_view key);  // 0 when absent
    static void SetPrefs(std::string_view key, int value);
    static float GetPrefFloat(std::string_view key);  // 0.3 when absent
    static void SetPrefsFloat(std::string_view key, float value);
    static std::string GetPrefString(std::string_view key);  // "YOU" when absent
    static void SetPrefsString(std::string_view key, std::string_view value);

    // Starts a fresh innings: clears the per-innings counters, then tells the scoring and
    // the display (inningsReset). The ball limit, the target, the mode and the flags are
    // kept, so a restarted level keeps its rules.
    static void ResetGameplayScene();
    static inline Signal<> inningsReset;

    // A fresh install's settings: sound, music and commentary on. Keys already stored
    // are left alone.
    static void WriteFirstRunDefaults();
    // Writes the first-run defaults.
    void Start() override;
};
