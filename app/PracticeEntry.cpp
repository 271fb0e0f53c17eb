/*
 * Attaches a component to what StartTowards returns; its Enter override needs no screens, only the
 * world's scene loader.
 */
#include "app/PracticeEntry.h"

#include "engine/core/World.h"
#include "game/core/SceneNames.h"

namespace app {

void PracticeEntry::Enter(ScreenManager&) { world().scenes().LoadScene(SceneName::kActivity); }

PracticeEntry& LaunchPractice(engine::World& world) {
    return StartTowards(world, "Practice Entry").AddComponent<PracticeEntry>();
}

}  // namespace app
