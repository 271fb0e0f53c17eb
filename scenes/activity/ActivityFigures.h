#pragma once
// The practice scene's people and balls, made of primitives, with their animation
// graphs: the running character, the throwing fielder, the keeper, the batsman, the
// catching fielder and the practice bowlers; and the delivered ball's template.
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace scenes::activity {

// The template every practice delivery is made from: tag "ball", judged by its ColliderManager.
inline constexpr const char* kDeliveryTemplate = "ActivityBall";
void RegisterDeliveryTemplate();

// A cricket ball of `mass` kilograms (tag "ball"); no judge of its own.
engine::GameObject& BuildBall(engine::World& world, const char* name, float mass, engine::GameObject* parent);

// "Runner": a body that runs by the running joystick and judges the running drills.
// Its "Model" child carries the animator (float "Speed", trigger "Pickup").
engine::GameObject& BuildRunner(engine::World& world);

// Each returns the object carrying the animator.
engine::GameObject& BuildThrower(engine::World& world, engine::GameObject& parent, const engine::Vec3& at,
                                 engine::GameObject*& handBall);  // trigger "Throw"; events "Throw1", "Throw0"
engine::GameObject& BuildKeeper(engine::World& world, engine::GameObject& parent,
                                const engine::Vec3& at);  // "KeeperCatch"
engine::GameObject& BuildBatsman(engine::World& world, engine::GameObject& parent, const engine::Vec3& at);  // "Bat"
engine::GameObject& BuildCatcher(engine::World& world, engine::GameObject& parent, const engine::Vec3& at);  // "Catch"

// A practice bowler running in from `start` to `release` (positions in `parent`). The
// keeping and catching drills' bowler waits for "FastBowl" and fires "Bowling" at the
// release; the bowling drill's runs in at once and fires "TimeScale" on the way,
// "Bowling2" at the release. Both fire "Ball" when the ball is back in his hand.
enum class RunUp { OnCue, PlayerAims };
engine::GameObject& BuildPracticeBowler(engine::World& world, engine::GameObject& parent, const engine::Vec3& start,
                                        const engine::Vec3& release, RunUp kind, engine::GameObject*& ballInHand);

// Stumps and bails to look at, and the "Wicket" block balls are judged on.
engine::GameObject& BuildTargetWicket(engine::World& world, engine::GameObject& parent, const engine::Vec3& at);

}  // namespace scenes::activity
