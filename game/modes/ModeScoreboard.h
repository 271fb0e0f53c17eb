#pragma once
// One match mode's scoreboard on the in-match display: the labels and pictures the scene
// wires into it and the writers the scoring, the innings reset and the mode's entry call.
// A mode's panel leaves empty what it does not show (beat-your-best has no ball cells,
// the five-overs panel an overs counter instead); writing to an empty one does nothing.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"

struct ModeScoreboard {
    // A player's column: the avatar over the name.
    struct Side {
        engine::Ref<engine::Image> avatar;
        engine::Ref<engine::Text> name;

        // A null avatar or name leaves that one as it is.
        void Show(const engine::Sprite* sprite, const std::string* text) const;
    };

    engine::Ref<engine::GameObject> root;              // active while the mode is played
    std::vector<engine::Ref<engine::Text>> ballCells;  // runs of balls 1..6
    engine::Ref<engine::Text> oversCounter;
    engine::Ref<engine::Text> total;
    engine::Ref<engine::Text> target;
    engine::Ref<engine::Text> best;   // the stored best beside the total
    engine::Ref<engine::Text> chase;  // "need 31 off 26" under the score, in a mode with a target
    bool chaseRate = false;           // the chase says the rate it needs (a long innings)
    Side player, opponent;
    int wickets = 0;  // down this innings; the total reads runs/wickets

    // Runs of the ball being scored (Constants::ballNumber, 1..6); other balls have no cell.
    void SetBallScore(int runs) const;
    void ResetBalls() const;
    // Runs for wickets ("10/0"), and the chase they leave (Constants::totalTarget,
    // Constants::ballNumber of Constants::totalBalls).
    void SetTotalRuns(int runs) const;
    void SetTarget(int runs) const;
    void SetWickets(int down);
    void SetBest(int runs) const;
    // delivered: balls so far; completes an over in Constants::oversCount every sixth.
    void SetOvers(int delivered) const;
    void ResetOvers() const;

private:
    void ShowChase(int runs, int target) const;
    mutable int runs_ = 0;  // the total on show, for the chase
};
