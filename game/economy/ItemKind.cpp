/*
 * Maps an item kind and number to its preference keys and to the names used in traces and
 * analytics, so shop code can treat players, kits and bats alike. The switches have no default;
 * the return after each one serves only a value outside the three kinds.
 */
#include "game/economy/ItemKind.h"

#include "engine/core/Trace.h"
#include "engine/save/PlayerPrefs.h"
#include "game/core/PrefKeys.h"

namespace ItemKeys {

std::string_view TraceName(ItemKind kind) {
    switch (kind) {
        case ItemKind::Player:
            return "player";
        case ItemKind::Kit:
            return "kit";
        case ItemKind::Bat:
            return "bat";
    }
    return "";
}

std::string Owned(ItemKind kind, int n) {
    switch (kind) {
        case ItemKind::Player:
            return PrefKeys::Player(n);
        case ItemKind::Kit:
            return PrefKeys::Kit(n);
        case ItemKind::Bat:
            return PrefKeys::Bat(n);
    }
    return {};
}

std::string Steps(ItemKind kind, int n) {
    switch (kind) {
        case ItemKind::Player:
            return PrefKeys::AdPlayers(n);
        case ItemKind::Kit:
            return PrefKeys::AdKits(n);
        case ItemKind::Bat:
            return PrefKeys::AdBats(n);
    }
    return {};
}

// One fixed key per kind, so a view is enough; Owned and Steps build theirs from the item number
// and return a string.
std::string_view Selected(ItemKind kind) {
    switch (kind) {
        case ItemKind::Player:
            return PrefKeys::SelectedPlayer;
        case ItemKind::Kit:
            return PrefKeys::SelectedKit;
        case ItemKind::Bat:
            return PrefKeys::SelectedBat;
    }
    return {};
}

// Capitalised, unlike TraceName, and used as a prefix, as in "PlayerUnlock".
std::string_view ItemName(ItemKind kind) {
    switch (kind) {
        case ItemKind::Player:
            return "Player";
        case ItemKind::Kit:
            return "Kit";
        case ItemKind::Bat:
            return "Bat";
    }
    return "";
}

// Both texts are copied into strings because the callback may run after the caller's views have
// gone.
void Trace(ItemKind kind, int n, std::string_view op) {
    // In the order of the changes, once they are on disk with the rest of their action.
    engine::PlayerPrefs::AfterCommit([kind = std::string(TraceName(kind)), n, op = std::string(op)] {
        engine::Trace::Event("item", {{"kind", kind}, {"index", n}, {"op", op}});
    });
}

}  // namespace ItemKeys
