#pragma once
// Live play filmed like a broadcast: during the run-up the picture is from behind the
// bowler, at the shot it cuts side-on to the batsman, and a ball in the air is watched
// from high above the field; otherwise the match's own cameras draw. The cameras only
// look: one camera object of their own, drawn over the match's (higher depth) while a
// cut is on, so nothing the match does depends on them.
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

enum class BroadcastView { Match, BehindBowler, SideOn, High };

class BroadcastCameras : public engine::Component {
public:
    engine::Ref<engine::GameObject> camera;  // inactive while the match's cameras draw
    engine::Ref<engine::GameObject> bowler;
    engine::Vec3 batsman{0};      // where the batsman stands (metres)
    float cutBackZ = 14;          // the bowler this close to his release: back to the batting view
    float sideOnSeconds = 0.45f;  // game seconds of the side-on view from the shot
    float highFrom = 7;           // metres up: a struck ball this high is watched from above
    float highUntil = 2;          // ... until it comes down this low
    float ropeRadius = 65;        // ... or is over the rope

    void LateUpdate() override;
    BroadcastView view() const { return view_; }

    // The view for this moment (a pure choice, so the cuts can be checked on their own).
    struct Moment {
        bool ballStruck = false;
        double sinceShot = 0;  // game seconds since the strike
        engine::Vec3 ball{0};
        bool bowlerRunningIn = false;
        float bowlerZ = 0;
    };
    BroadcastView Choose(const Moment& m, BroadcastView current) const;

private:
    void Frame(BroadcastView view, const engine::Vec3& ball);

    BroadcastView view_ = BroadcastView::Match;
    std::optional<double> shotAt_;
    float lastBowlerZ_ = 0;
    bool runningIn_ = false;
    engine::Vec3 contact_{0};
};
