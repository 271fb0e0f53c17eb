#pragma once
// How the crowd in the stands reacts to the match, in time with its sounds: a ripple of
// movement after a good shot, everyone up and waving for a four or a six, hands on heads
// at a wicket, and back to fidgeting in their seats after.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/InstancedMesh.h"

enum class CrowdMood { Seated, Ripple, Standing, Groan };

// The reactions' timing alone, without the scene: what the crowd does now, from the
// match's moments so far.
class CrowdMoods {
public:
    static constexpr float kRippleSeconds = 2.5f;
    static constexpr float kStandingSeconds = 7.0f;  // unless the celebration ends sooner
    static constexpr float kGroanSeconds = 3.5f;

    void GoodShot();
    void Boundary(int runs);
    void Wicket();
    void CelebrationOver();
    void Advance(float seconds);

    CrowdMood mood() const { return mood_; }
    bool six() const { return six_; }
    // What every figure does now: the mood's movement, eased in over its first half second.
    engine::InstanceMotion Motion() const;

private:
    void Enter(CrowdMood mood);

    CrowdMood mood_ = CrowdMood::Seated;
    float elapsed_ = 0;
    bool six_ = false;
};

// Drives the crowd figures of the active stadium from the match's moments (connected in
// game/GameWiring.cpp through `current`).
class CrowdReaction : public engine::Component {
public:
    static inline engine::Ref<CrowdReaction> current;

    // The figure batches it moves; inactive stadiums' batches are left alone.
    std::vector<engine::Ref<engine::InstancedMesh>> crowds;
    CrowdMoods moods;

    void Awake() override;
    void OnDestroy() override;
    void Update() override;
};
