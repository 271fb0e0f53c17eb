#pragma once
// The instant replay after a four, a six or a wicket: the last ball again, from the
// side, slowed through the contact, with a line along its path.
//
// Every physics step the delivered ball's pose goes into a ring of recorded states;
// nothing is simulated again. A short while after the ball ends, the replay holds game
// time (the clock's own hold) and plays the recording on real time into a stand-in ball
// and a camera of its own, drawn over the live cameras; then it lets time go on, so the
// match resumes exactly where it stood and what happens next happens as it would have.
// A key, a tap or a controller button skips it. Trace: "replay" with op "start", then
// "end" or "skip", and "for" "four", "six" or "wicket".
#include <cstdint>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/TransformRecorder.h"
#include "game/gameplay/ReplayTimeline.h"

namespace engine {
class PathStrip;
}

enum class ReplayFor { Four, Six, Wicket };
const char* ReplayForName(ReplayFor kind);

class InstantReplay : public engine::Component {
public:
    static inline engine::Ref<InstantReplay> instance;

    // Game seconds from the end of the ball to its replay: the live picture comes first.
    static constexpr float kDelay = 1.2f;
    // Recorded physics steps kept: ten seconds of a ball's flight.
    static constexpr size_t kSteps = 500;

    engine::Ref<engine::GameObject> replayCamera;  // shown only while a replay plays
    engine::Ref<engine::GameObject> standIn;       // the ball as the replay draws it
    engine::Ref<engine::PathStrip> path;           // the ball-tracking line

    InstantReplay();
    void Awake() override;
    void OnDestroy() override;
    void OnDisable() override;
    void FixedUpdate() override;
    void Update() override;

    // The ball just ended this way (the match's events call it).
    static void BallEnded(ReplayFor kind);
    void Queue(ReplayFor kind);

    bool playing() const { return playing_; }
    const engine::TransformRecorder& recording() const { return recorder_; }
    const ReplayTimeline& timeline() const { return timeline_; }
    // The recorded second being shown (while playing).
    double shownAt() const { return timeline_.RecordedAt(elapsed_); }

    // Plays the queued replay now, if any (the delay has passed).
    void Begin();
    // Ends the replay under way: "end" when it ran to its end, "skip" when cut short.
    void Finish(bool skipped);

private:
    void Present();
    void PlaceCamera(const engine::Vec3& ball);
    bool SkipPressed() const;

    engine::TransformRecorder recorder_{kSteps, 1};
    uint64_t ballId_ = 0;
    std::optional<double> contactAt_;  // when the bat met the ball, if it did

    std::optional<ReplayFor> queued_;
    double queuedAt_ = 0;  // game seconds when it may play

    bool playing_ = false;
    bool holding_ = false;
    ReplayFor showing_ = ReplayFor::Four;
    ReplayTimeline timeline_;
    double elapsed_ = 0;  // real seconds into the replay
    int64_t startFrame_ = 0;
    engine::Vec3 contactPoint_{0};
    float side_ = 1;  // which side of the contact the camera stands (x)
};
