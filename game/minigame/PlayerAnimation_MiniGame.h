#pragma once
// On the mini game's batsman and bowler: their clips' events, passed on to the
// mini-game controller.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class PlayerAnimation_MiniGame : public engine::Component {
public:
    engine::Ref<engine::GameObject> ballInHand;  // the ball the bowler holds

    PlayerAnimation_MiniGame();
    // The swing reaches the ball: a strike only while the bowled ball is in the hit zone.
    void Shot();
    // A strike whether or not the ball is there.
    void wait();
    void ResetBatsman();
    // The bowler lets go.
    void Bowl();
    void ResetBowler();
};
