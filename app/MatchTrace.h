#pragma once
// Puts the sounds a world plays into the match trace:
// {"ev":"sound","id":"hit_ball","channel":"effects"} (channels "effects", "reactions", "music").
namespace engine {
class World;
}

namespace app {

void TraceSounds(engine::World& world);

}  // namespace app
