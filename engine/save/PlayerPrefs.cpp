/*
 * Routes preference calls to one current store and tracks, in function-local statics, what
 * surrounds them: the first lost change, the transaction depth, the store that transaction was
 * opened on and the actions waiting for its commit. A write goes to the store first, and only then
 * is the store asked whether it could keep it. Begin and Commit must pair up.
 */
#include "engine/save/PlayerPrefs.h"

#include <utility>
#include <vector>

#include "engine/save/MemoryPrefStore.h"

namespace engine {
namespace {

PrefStore& FallbackStore() {
    static MemoryPrefStore store;
    return store;
}

PrefStore*& Current() {
    // Starts at the in-memory store, so calls made before Use() already have somewhere to go.
    static PrefStore* current = &FallbackStore();
    return current;
}

std::string& Lost() {
    static std::string lost;
    return lost;
}

// The store the outermost Begin opened its transaction on, so Use() in between cannot
// leave it open.
PrefStore*& Open() {
    static PrefStore* open = nullptr;
    return open;
}

int& Depth() {
    static int depth = 0;
    return depth;
}

std::vector<std::function<void()>>& Waiting() {
    static std::vector<std::function<void()>> waiting;
    return waiting;
}

void NoteLostChange() {
    // Keeps the first problem only; later ones are dropped until Use() clears the text.
    if (Lost().empty()) Lost() = Current()->WriteProblem();
}

}  // namespace

void PlayerPrefs::Use(PrefStore* store) {
    Current() = store ? store : &FallbackStore();
    Lost().clear();
}
PrefStore& PlayerPrefs::Store() { return *Current(); }
const std::string& PlayerPrefs::LostChange() { return Lost(); }

int32_t PlayerPrefs::GetInt(std::string_view key, int32_t defaultValue) { return Store().GetInt(key, defaultValue); }
void PlayerPrefs::SetInt(std::string_view key, int32_t value) {
    Store().SetInt(key, value);
    NoteLostChange();
}
float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) { return Store().GetFloat(key, defaultValue); }
void PlayerPrefs::SetFloat(std::string_view key, float value) {
    Store().SetFloat(key, value);
    NoteLostChange();
}
std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    return Store().GetString(key, defaultValue);
}
void PlayerPrefs::SetString(std::string_view key, std::string_view value) {
    Store().SetString(key, value);
    NoteLostChange();
}
bool PlayerPrefs::HasKey(std::string_view key) { return Store().HasKey(key); }
void PlayerPrefs::Save() {
    Store().Save();
    NoteLostChange();
}

void PlayerPrefs::Begin() {
    // Only the step from depth 0 to 1 records the store; nested calls reuse it.
    if (Depth()++ == 0) Open() = &Store();
    Open()->BeginTransaction();
}

void PlayerPrefs::Commit() {
    // A Commit without a Begin does nothing, as Open() is null at depth 0.
    if (Depth() == 0) return;
    Open()->CommitTransaction();
    // After two Begins, the first Commit stops here at depth 1; the second reaches 0 and goes on.
    if (--Depth() > 0) return;
    Open() = nullptr;
    NoteLostChange();
    // An action may open a transaction of its own; what it queues runs after that one.
    std::vector<std::function<void()>> actions;
    // Emptying the queue first keeps the loop's vector unchanged if an action queues more.
    actions.swap(Waiting());
    for (auto& action : actions) action();
}

void PlayerPrefs::AfterCommit(std::function<void()> action) {
    if (Depth() > 0)
        Waiting().push_back(std::move(action));
    else
        action();
}

}  // namespace engine
