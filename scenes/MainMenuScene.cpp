/*
 * Dresses the ground as a backdrop: sky, field, stadiums and pitch, then one camera and the sound
 * manager. The chosen time of day is used directly as the index into the sky list, so the two must
 * keep the same order.
 */
#include "scenes/MainMenuScene.h"

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Environment.h"
#include "scenes/SceneSound.h"
#include "scenes/gameplay/GroundBuilder.h"

namespace scenes {

void BuildMainMenu(engine::World& world) {
    auto& sky = world.CreateObject("Sky").AddComponent<engine::Environment>();
    sky.settings = gameplay::Skies()[static_cast<size_t>(gameplay::ChosenTimeOfDay())];
    gameplay::BuildField(world);
    gameplay::BuildStadiums(world, 1);
    gameplay::BuildPitch(world);
    auto& camera = world.CreateObject("Main Camera").AddComponent<engine::Camera>();
    camera.fieldOfView = 50;
    camera.transform().SetPosition({0, 14, -48});
    // Aimed after the position is set, because the direction depends on it: 14 down over 52
    // forward, about 15 degrees below level.
    camera.transform().LookAt({0, 0, 4});
    // The menu music, and the hub's own sounds (the single-wicket draw's ticks).
    BuildSoundManager(world);
}

}  // namespace scenes
