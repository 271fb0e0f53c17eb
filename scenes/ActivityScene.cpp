/*
 * Assembles the practice scene in one pass: sound, sky and field, then the runner, the two
 * managers and the interface, and last the drills. The order follows the references: the interface
 * needs both managers, and the drills need the runner and parts of the interface.
 */
#include "scenes/ActivityScene.h"

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Environment.h"
#include "game/activity/ActivityManager.h"
#include "game/activity/GamePlayManager.h"
#include "scenes/SceneSound.h"
#include "scenes/activity/ActivityFigures.h"
#include "scenes/activity/Drills.h"
#include "scenes/activity/PracticeInterface.h"
#include "scenes/gameplay/GroundBuilder.h"

namespace scenes {

void BuildActivity(engine::World& world) {
    using namespace scenes::activity;
    RegisterDeliveryTemplate();
    BuildSceneSound(world);
    world.CreateObject("Sky").AddComponent<engine::Environment>().settings = gameplay::Skies()[0];
    gameplay::BuildField(world);

    // Under every drill's own camera: the view of the ground once the drills are done.
    engine::GameObject& overview = world.CreateObject("Overview Camera");
    overview.transform().SetPosition({0, 14, -40});
    overview.transform().LookAt({0, 0, 5});
    // Cameras of higher depth draw over this one, so it shows only when no other covers it.
    overview.AddComponent<engine::Camera>().depth = -1;

    engine::GameObject& runner = BuildRunner(world);
    auto& activities = world.CreateObject("Activity Manager").AddComponent<ActivityManager>();
    auto& ui = world.CreateObject("GamePlay Manager").AddComponent<GamePlayManager>();
    ui.activityManager = activities;
    ui.joystickPlayer = runner;
    const PracticeInterface screen = BuildPracticeInterface(world, ui, activities);

    // The interface's root and running controls are dereferenced here, so BuildPracticeInterface
    // must have set both.
    DrillContext context{world, *screen.root, runner, *screen.runningControls, ui, activities};
    // The order of this list is the order of the drills in allActivities.
    for (auto build : {BuildRunningDrill, BuildPickUpDrill, BuildThrowingDrill, BuildKeepingDrill, BuildCatchingDrill,
                       BuildBowlingDrill})
        activities.allActivities.emplace_back(build(context));
}

}  // namespace scenes
