#pragma once
// The player's display name, stored as "PlayerName". Whatever wrote it (the name editor,
// an older save, a hand-edited store), every screen reads it through Stored(), so a name
// drawn anywhere has at most 16 characters, no control characters and is never empty.
#include <string>
#include <string_view>

class PlayerName {
public:
    static constexpr int kMaxCharacters = 16;
    static constexpr const char* kNoName = "YOU";

    // Control characters (and bytes that are no UTF-8) dropped, at most 16 characters,
    // and "YOU" for a name left empty.
    static std::string Clean(std::string_view typed);
    // The stored name, cleaned; "YOU" when none is stored.
    static std::string Stored();
};
