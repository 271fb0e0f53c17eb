#pragma once
// The power-hitting mini game's controller: a bowler bowls, the player swings, and a
// ball struck in the hit zone flies by the stored power and bounces by the stored
// bounce. Between shots the player buys power and bounce upgrades (coins, adverts, or
// free in the tutorial) and moves on through the avatars; the result popups pay coins.
// This is the component the scene builds and its controls, animation events and the
// reward dispatcher call by name; each operation hands on to the part whose job it is:
//   panel     what the screen shows (buttons, labels, bursts, HUD, popups, camera)
//   shot      the delivery, the strike, the target and the visit's counts
//   upgrades  power, bounce and avatar, their prices and their purchase
//   payouts   the result popups' coins
// The struck ball's own component (BallManagerMiniGame) tracks it and decides the shot.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/minigame/MiniGamePanel.h"
#include "game/minigame/MiniGamePayouts.h"
#include "game/minigame/MiniGameShotPlay.h"
#include "game/minigame/MiniGameUpgradeShop.h"

class MiniGame1Manager : public engine::Component {
public:
    static constexpr float kTotalDistanceDelay = 2;
    static constexpr float kStartBowlingDelay = 2;

    static inline engine::Ref<MiniGame1Manager> instance;

    // The parts, in the order they are built: each later one uses the earlier ones.
    MiniGamePanel panel;
    MiniGameShotPlay shot;
    MiniGameUpgradeShop upgrades;
    MiniGamePayouts payouts;

    MiniGame1Manager();
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

    // --- the shot ---
    void TapToPlay();
    void Bowling();
    void ShotButtonPressed();
    void Shot();
    void wait();
    void ResetBatsman();
    void Slider();
    void Restart();
    void GetTotalDistance();
    void StartBowling();

    // --- the upgrades ---
    void PowerADD();
    void BounceADD();
    void PowerADDFree();
    void BounceADDFree();
    void FreeAvatar();
    void Power2X();
    void PowerValueSetter(int val);
    void SetNewAvatar();
    void CheckCash();

    // --- adverts and results ---
    void WatchAd(const std::string& kind);
    void GaveRewardToUser();
    void ClaimButtonPressed();
    void ClaimButtonPressedLevelFailed();
    void LevelComplete();
    void LevelFailed();

    // --- leaving ---
    void StoreButtonPressed();
    void BackButtonPressed();
    void ResetPlayer();
    void SendEvent(const std::string& name);
};
