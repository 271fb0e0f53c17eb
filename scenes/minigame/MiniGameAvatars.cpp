/*
 * Makes one glyph sprite for each symbol in a fixed table, in table order, so an avatar's number
 * is its index in the returned vector.
 */
#include "scenes/minigame/MiniGameAvatars.h"

#include <string>

namespace scenes::minigame {

std::vector<engine::Sprite> AvatarSprites() {
    // Star, spade, club, heart, diamond, sun, umbrella, knight.
    static const char* const kGlyphs[] = {"\xE2\x98\x85", "\xE2\x99\xA0", "\xE2\x99\xA3", "\xE2\x99\xA5",
                                          "\xE2\x99\xA6", "\xE2\x98\x80", "\xE2\x98\x82", "\xE2\x99\x9E"};
    std::vector<engine::Sprite> sprites;
    // The index also forms the sprite's name, from mini_avatar_0 to mini_avatar_7.
    for (size_t i = 0; i < std::size(kGlyphs); ++i)
        sprites.push_back(engine::Sprite::Glyph("mini_avatar_" + std::to_string(i), kGlyphs[i]));
    return sprites;
}

}  // namespace scenes::minigame
