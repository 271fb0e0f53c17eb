#pragma once
// The keys' names, as recordings and scripts write them ("A", "Space", "Escape", "F1"...).
#include <array>
#include <optional>
#include <string_view>

#include "engine/core/Key.h"

namespace engine {

// In the order of the enum, so a name is its key's index.
inline constexpr std::array<std::string_view, static_cast<size_t>(Key::Count)> kKeyNames{
    "Unknown",   "A",         "B",          "C",        "D",         "E",       "F",        "G",     "H",     "I",
    "J",         "K",         "L",          "M",        "N",         "O",       "P",        "Q",     "R",     "S",
    "T",         "U",         "V",          "W",        "X",         "Y",       "Z",        "Num0",  "Num1",  "Num2",
    "Num3",      "Num4",      "Num5",       "Num6",     "Num7",      "Num8",    "Num9",     "Space", "Enter", "Escape",
    "Backspace", "Tab",       "Delete",     "Home",     "End",       "PageUp",  "PageDown", "Left",  "Right", "Up",
    "Down",      "LeftShift", "RightShift", "LeftCtrl", "RightCtrl", "LeftAlt", "RightAlt", "F1",    "F2",    "F3",
    "F4",        "F5",        "F6",         "F7",       "F8",        "F9",      "F10",      "F11",   "F12"};
static_assert(kKeyNames.back() == "F12", "a key was added: name it here");

// The key of a name; nothing for a name that is not a key's (or "Unknown").
inline std::optional<Key> KeyFromName(std::string_view name) {
    for (size_t i = 1; i < kKeyNames.size(); ++i)
        if (kKeyNames[i] == name) return static_cast<Key>(i);
    return std::nullopt;
}

}  // namespace engine
