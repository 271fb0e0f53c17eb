#pragma once
// The celebration scenes of the batting ground, made of primitives and seen from the
// main camera: 0 the fielding side's wicket huddle, 1 a confetti shower under
// spotlights and 2 fireworks round a trophy for the batsman's wins, 3 a rain cloud
// over the batsman. Each carries its banner; all start hidden.
namespace engine {
class World;
}
class CutSceneManager;

namespace scenes::gameplay {

CutSceneManager& BuildCutScenes(engine::World& world);

}  // namespace scenes::gameplay
