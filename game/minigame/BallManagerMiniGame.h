#pragma once
// Rides on the mini game's struck ball: measures how far it has flown, moves the
// player's and the three opponents' markers up the progress bar, and decides the shot
// (won once it is past the target on the ground; otherwise, once it has come to rest,
// the next delivery or, for the fourth struck ball of the visit, the failed popup).
#include "engine/core/Component.h"

class BallManagerMiniGame : public engine::Component {
public:
    static constexpr float kProgressTop = 800;  // the bar's top: the target
    static constexpr float kRestSpeed = 0.5f;   // m/s
    static constexpr float kWonDelay = 3, kEndDelay = 4;
    static constexpr int kStrikesPerVisit = 4;

    bool stopDistance = false;  // true while the distance is tracked
    float tempOpponentVal = 1, tempOpponent2Val = 1, tempOpponent3Val = 1;
    float distance = 0;

    BallManagerMiniGame();
    void Awake() override;
    // The distance and the race are tracked once a frame; with precise timing on, once a
    // physics step instead, so the same shot wins or fails alike at any frame rate.
    void Update() override;
    void FixedUpdate() override;
    void OnCollisionEnter(const engine::Collision& collision) override;

    // Draws the opponents' slowness factors for this shot and counts the shot.
    void CheckOpponentToWin();
    void SetFlag();
    void Restart();
    void LevelFailed();
    void wait();

    // Whether this shot's won step has fired; the end-of-shot step is skipped after it.
    bool wonScheduled() const { return wonScheduled_; }

private:
    void Track();
    bool wonScheduled_ = false;
};
