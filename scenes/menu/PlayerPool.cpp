#include "scenes/menu/PlayerPool.h"

#include <array>
#include <string>

#include "engine/ui/Sprite.h"
#include "game/modes/HudManager.h"

namespace scenes::menu {
namespace {

// The avatar is the player's initials over the slot's team-coloured disc.
struct PlayerCard {
    const char* name;
    const char* initials;
};
constexpr std::array<PlayerCard, 8> kPlayers{{
    {"ARJUN MEHTA", "AM"},
    {"RAVI KULKARNI", "RK"},
    {"SAM WHITLOCK", "SW"},
    {"IMRAN QADIR", "IQ"},
    {"DEV RATHORE", "DR"},
    {"KIERAN BLAKE", "KB"},
    {"NIKHIL SARAN", "NS"},
    {"TOM ASHWORTH", "TA"},
}};

}  // namespace

void FillPlayerPool(HudManager& hud) {
    for (const PlayerCard& p : kPlayers) {
        hud.playerAvatars.push_back(engine::Sprite::Glyph(std::string("avatar_") + p.initials, p.initials));
        hud.playerNames.emplace_back(p.name);
    }
}

}  // namespace scenes::menu
