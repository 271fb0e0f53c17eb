#pragma once
// The practice drills, each one scene object (inactive until ActivityManager starts it)
// carrying its ActivityData, with its people, props, zones, camera and controls.
#include "engine/core/GameObject.h"

class GamePlayManager;
class ActivityManager;

namespace scenes::activity {

struct DrillContext {
    engine::World& world;
    engine::GameObject& canvas;  // the practice interface
    engine::GameObject& runner;
    engine::GameObject& runningControls;
    GamePlayManager& ui;
    ActivityManager& activities;
};

engine::GameObject& BuildRunningDrill(DrillContext& c);
engine::GameObject& BuildPickUpDrill(DrillContext& c);
engine::GameObject& BuildThrowingDrill(DrillContext& c);
engine::GameObject& BuildKeepingDrill(DrillContext& c);
engine::GameObject& BuildCatchingDrill(DrillContext& c);
engine::GameObject& BuildBowlingDrill(DrillContext& c);

}  // namespace scenes::activity
