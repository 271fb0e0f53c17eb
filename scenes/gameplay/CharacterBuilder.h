#pragma once
// The players made of primitives, with their animation graphs: the batsman
// ("Blend"/"Batting", strike event "PlayShot"), the bowler ("FastBowl"/"Idle",
// release event "Bowling"). The fielders are in FielderBuilder.
#include <memory>

#include "engine/core/GameObject.h"

namespace engine {
class AnimatorController;
}

namespace scenes::gameplay {

engine::GameObject& BuildBatsman(engine::World& world);

struct BowlerObjects {
    engine::GameObject* bowler = nullptr;
    engine::GameObject* ballInHand = nullptr;
};
BowlerObjects BuildBowler(engine::World& world);
// The umpire behind the stumps at the bowler's end (only with the cricketer model; none otherwise).
engine::GameObject* BuildUmpire(engine::World& world);

// A batsman's graph with its two states, "Stance" (looping) and "Shot", the swing from
// the back-lift through the ball (`strikeEvent` at `strike`) to the follow-through; the
// caller adds the parameters and the transitions between them.
struct Swing {
    float seconds = 0;  // the whole swing
    float strike = 0;   // start to the bat on the ball
    float armsEndYaw = -140;
    float batEndPitch = 40;
    const char* strikeEvent = "PlayShot";
    const char* endEvent = nullptr;  // called as the swing ends, when given
};
std::shared_ptr<engine::AnimatorController> BatsmanSwingController(const Swing& swing);

// A bowler's graph: "Idle" and a run-up state of its own name that runs from `startZ` to the
// crease, releases at `seconds` (calling `releaseEvent`) and follows through.
struct RunUp {
    float x = 0;  // the line the bowler runs on
    float startZ = 0;
    float releaseZ = 0;
    float seconds = 0;  // start to release
    float followThroughSeconds = 0;
    const char* state = "FastBowl";  // also its trigger
    const char* releaseEvent = "Bowling";
    const char* idleEvent = nullptr;  // called as the idle clip starts, when given
};
std::shared_ptr<engine::AnimatorController> BowlerRunUpController(const RunUp& runUp);

}  // namespace scenes::gameplay
