#pragma once
// The varied bowling of one innings (BowlingVariety 1): the bowler of each over, the plan of
// the next ball made as the bowler starts his run-up (so the pitch marker can show where it
// will land), and its launch at the release. Classic bowling uses none of this.
#include <optional>

#include "engine/core/Math.h"
#include "game/gameplay/DeliveryPlan.h"

namespace engine {
class GameObject;
}

class VariedBowling {
public:
    static bool On();                      // the stored BowlingVariety is 1, or forcedOn
    static Difficulty StoredDifficulty();  // the stored Difficulty; normal when unset
    // The pitch marker: always on easy, never on hard, on normal the PitchMarker setting
    // (on unless 0).
    static bool ShowsPitchMarker();

    // Plans the next ball, the over's bowler drawn at the over's first ball (counted from
    // Constants::ballNumber, the balls bowled so far), aimed at the batsman's `stumps`.
    // Returns where it will pitch.
    engine::Vec3 PlanNext(engine::Vec3 stumps);

    // Launches `ball` with the planned delivery (planning one first if none is), and traces
    // the delivery as ball `ballNumber`.
    void Bowl(engine::GameObject& ball, engine::Vec3 stumps, float gravity, int ballNumber);

    const std::optional<BowlerType>& bowler() const { return bowler_; }

    // One kind of bowler for every over of this run (--bowler), as practice faces him;
    // none: each over draws its bowler.
    static inline std::optional<BowlerType> faced;
    // Varied bowling whatever the stored setting, while a match that always has it (a
    // tournament fixture) is played.
    static inline bool forcedOn = false;

private:
    std::optional<BowlerType> bowler_;
    int over_ = -1;
    std::optional<Delivery> next_;
    engine::Vec3 pitch_{0};
};
