#pragma once
// The wicket-keeper and the fielders of the batting scene, made of primitives, with
// their running, gathering and pick-up animation and the zones they watch.
#include "engine/anim/AnimationClip.h"
#include "engine/core/GameObject.h"
#include "engine/render/Color.h"

class FieldngManager;

namespace scenes::gameplay {

// A fielder watches for a struck ball as far round himself as he can without taking in
// the line of the delivery (release to keeper): a ball being bowled, or one that beat
// the bat, must not set him off. His zone stops this far short of that line (metres)...
inline constexpr float kZoneClearance = 3.0f;
// ...and reaches no further than this.
inline constexpr float kFielderZoneMax = 30.0f;
// The slip stands almost on that line: he only sees what comes straight at him.
inline constexpr float kSlipZoneRadius = 1.5f;
// Metres per second; a ball that stops inside the rope is gathered by whoever saw it.
inline constexpr float kFielderSpeed = 7.0f;

// The detection radius a fielder standing at `at` gets (metres).
float FielderZoneRadius(const engine::Vec3& at);

// A player under `parent` whose legs hang from hips and arms from shoulders, so clips can
// swing them: "LeftHip", "RightHip", and "Torso" (pivoting at the waist) with
// "Torso/LeftShoulder" and "Torso/RightShoulder". Returns the "Model" object.
engine::GameObject& PlayerModel(engine::World& world, engine::GameObject& parent, const engine::Color& kit,
                                bool parts = true);

// Degrees about the body's side-to-side axis: a positive lean bends the torso forward,
// a negative leg or arm swings forward; `drop` lowers the whole figure (metres).
struct Pose {
    float lean = 0;
    float leftLeg = 0, rightLeg = 0;
    float leftArm = 0, rightArm = 0;
    float drop = 0;
};
// Keys every part a PlayerModel's clips move, so leaving a state never strands a limb
// where the last one put it.
void KeyPose(engine::AnimationClip& clip, float time, const Pose& p);

struct FieldingObjects {
    engine::GameObject* root = nullptr;  // "Fielders": holds the FieldngManager, keeper and fielders
    FieldngManager* manager = nullptr;   // allFielders with their start positions and rotations
    engine::GameObject* keeper = nullptr;
};

FieldingObjects BuildFielding(engine::World& world);

}  // namespace scenes::gameplay
