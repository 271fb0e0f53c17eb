#pragma once
// The bowler as the player sees him: waiting at the top of his mark, running in with his
// strides matched to his pace, and the delivery stride timed so the ball leaves his hand at
// the logic's release ("Bowling"); a spinner's shorter, slower action for the spinners.
// Where he is and when he lets go is the logic animator's on the same object; this only
// shows it.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/gameplay/FigurePose.h"

namespace engine {
class Animator;
class GameObject;
class SkinnedMeshRenderer;
}  // namespace engine

class BowlerFigure : public engine::Component {
public:
    engine::Ref<FigurePose> figure;
    engine::Ref<engine::Animator> logic;         // "Idle" and the run-up state
    engine::Ref<engine::GameObject> ballInHand;  // carried in the right hand
    float releaseSeconds = 2.2f;                 // into the run-up state when the ball is let go
    float runUpMetres = 20;                      // from his mark to the crease

    void Start() override;
    void LateUpdate() override;

private:
    void Follow();
    void Hold(engine::SkinnedMeshRenderer& body);

    bool bowling_ = false;
    double started_ = 0;
};
