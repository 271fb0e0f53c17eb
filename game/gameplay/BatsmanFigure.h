#pragma once
// The batsman as the player sees him: his stance, and for each swing the shot the stick
// asked for, retimed so the bat meets the ball at the very moment it is struck, with his
// arms reaching so the bat's face is on the ball then. A mistimed swing shows the miss.
// The swing itself (its events, its grading, the struck ball) is the logic animator's,
// on the same object: this only shows it.
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/core/ShotGrade.h"
#include "game/gameplay/FigurePose.h"

namespace engine {
class Animator;
class GameObject;
class SkinnedMeshRenderer;
}  // namespace engine

class BatsmanFigure : public engine::Component {
public:
    engine::Ref<FigurePose> figure;
    engine::Ref<engine::Animator> swing;           // the logic: "Stance" and "Shot"
    engine::Ref<engine::GameObject> contactPoint;  // where a struck ball leaves the bat
    int batAttachment = 0;                         // the bat among the body's attachments
    float swingSeconds = 0.6f;                     // the logic's "Shot" state
    float contactSeconds = 0.2f;                   // from the swing's start to the struck ball

    // The swing was graded: a miss shows the early or late swing (or a swing at nothing); the
    // latest grading of a swing holds.
    void Graded(ShotGrade grade, bool swungAtNothing);
    // The ball is struck now, at `ball`: the shot's contact lands on this moment and the bat
    // reaches the ball. Returns the bat face's centre to the ball, centimetres.
    std::optional<float> Struck(const engine::Vec3& ball);

    // Where the bat's face is now (world), and where it points.
    engine::Vec3 BatFaceCentre() const;

    void Start() override;
    void LateUpdate() override;

private:
    void Follow();
    void Reach(engine::SkinnedMeshRenderer& body);
    float ClipTimeAt(float swingTime) const;
    float SwingTime() const;
    float ClipEnd() const;

    bool inShot_ = false;
    bool missed_ = false;
    bool struck_ = false;
    const char* asked_ = "Drive";  // the shot the stick asked for
    const char* shot_ = "Drive";   // the clip shown: that shot, or the miss it became
    float contactAt_ = 0.2f;       // swing seconds at which the clip's contact shows
    double swingStart_ = 0;
    engine::Vec3 strikeBall_{0};
};
