#pragma once
// The process-wide preferences the game reads and writes. Use() points it at the
// store opened at start-up; until then (or after Use(nullptr)) it holds values in an
// in-memory store of its own, so calls never crash.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/save/PrefStore.h"

namespace engine {

class PlayerPrefs {
public:
    PlayerPrefs() = delete;

    // Does not take ownership; the store must outlive its use here.
    static void Use(PrefStore* store);
    static PrefStore& Store();

    static int32_t GetInt(std::string_view key, int32_t defaultValue = 0);
    static void SetInt(std::string_view key, int32_t value);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static void SetFloat(std::string_view key, float value);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    static void SetString(std::string_view key, std::string_view value);
    static bool HasKey(std::string_view key);
    static void Save();

    // One player action's writes as one transaction of the current store (PrefTransaction
    // is the scoped way to use these). Pairs nest; the outermost Commit commits, then runs
    // what AfterCommit queued, in order.
    static void Begin();
    static void Commit();
    // Runs `action` once the open transaction has committed, or at once when none is open:
    // what reports a change (the trace) never tells of one a crash could still undo.
    static void AfterCommit(std::function<void()> action);

    // Empty until a change written through here could not be kept by the store; then
    // why (the store's WriteProblem() at that first lost change), so the game can tell
    // the player once. Use() starts it empty again.
    static const std::string& LostChange();
};

}  // namespace engine
