#pragma once
// The mini game's own canvas: upgrade panel, shot display, distance, race bar,
// objective panels, tap to play, joystick and slider, pause, and the result popups,
// all wired to the controller.
#include "engine/core/GameObject.h"

class MiniGame1Manager;

namespace scenes::minigame {

// `target` is the finish-line flag, `stopFlag` the flag placed where a ball comes to rest.
void BuildMiniGameInterface(engine::World& world, MiniGame1Manager& game, engine::GameObject& target,
                            engine::GameObject& stopFlag);

}  // namespace scenes::minigame
