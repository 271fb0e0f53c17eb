#pragma once
// The power-hitting mini game's controller: a bowler bowls, the player swings, and a
// ball struck in the hit zone flies by the stored power and bounces by the stored
// bounce. Between shots the player buys power and bounce upgrades (coins, adverts, or
// free in the tutorial) and moves on through the avatars; the result popups pay coins.
// The struck ball's own component (BallManagerMiniGame) tracks it and decides the shot.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/render/Color.h"
#include "engine/ui/Sprite.h"

namespace engine {
class Image;
class Text;
class Slider;
class FollowCamera;
class Animator;
}  // namespace engine
class TopBarManager;

class MiniGame1Manager : public engine::Component {
public:
    static constexpr int kStartPower = 2300;
    static constexpr float kBounceCap = 0.98f;  // coin upgrades stop changing the ball from here on
    static constexpr int kClaimCoins = 50;
    static constexpr int kDoubleClaimCoins = 100;
    static constexpr float kTotalDistanceDelay = 2;
    static constexpr float kStartBowlingDelay = 2;
    static constexpr float kStrikeSettle = 0.1f;  // from the strike to the distance tracking
    static constexpr float kStrikeOrbit = 10, kRestOrbit = 5, kFlagOrbit = 2;

    static inline engine::Ref<MiniGame1Manager> instance;

    // --- scene data ---
    std::string ballPrefab = "MiniGameBall";  // the struck ball's template
    std::string ballPrefabInBowlerHand = "MiniGameBowledBall";
    engine::Ref<engine::FollowCamera> mainCamera;
    engine::Ref<engine::GameObject> cameraFollowPoint;
    engine::Ref<engine::GameObject> gameplayHud;
    engine::Ref<engine::GameObject> distanceViewer;
    std::vector<engine::Sprite> avatarList;
    engine::Ref<engine::Image> avatarImage, nextAvatarImage;
    engine::Ref<engine::GameObject> bowler;
    engine::Ref<engine::GameObject> ballPosition;
    engine::Ref<engine::GameObject> ballBowlPosition;
    engine::Ref<engine::GameObject> tipPosition;
    float upForce = 20, forwardForce = 20;
    int addPower = 0;
    float ballBowlPower = 1;
    float addBounce = 0.05f;
    engine::Ref<engine::GameObject> addPowerButton, addBounceButton, avatarButonAds;
    engine::Ref<engine::GameObject> addPowerButtonWithAds, addBounceButtonWithAds;
    engine::Ref<engine::GameObject> addPowerButtonFree, addBounceButtonFree, avatarButtonFree;
    engine::Ref<engine::GameObject> addPowerButtonParticle, addBounceButtonParticle, avatarUpdateParticle,
        addPowerButtonWithAdsParticle, addBounceButtonWithAdsParticle, addPowerButtonFreeParticle,
        addBounceButtonFreeParticle;
    engine::Ref<engine::GameObject> watchAdsButton, watchAdsButtonLevelFailed;
    engine::Ref<engine::GameObject> homeButtons, homeButtonsLevelFailed;
    engine::Ref<engine::GameObject> tutorialJoystick, tutorialText;
    engine::Ref<TopBarManager> _topBarManager;
    engine::Ref<engine::Text> powerText, bounceText, powerTextWithAds, bounceTextWithAds;
    engine::Ref<engine::Text> cashRequiredForPowerUps, cashRequiredForBounces;
    engine::Ref<engine::Text> playerName;
    engine::Ref<engine::Text> levelFailedCash, doubleCashLevelFailedCash;
    std::vector<engine::Ref<engine::Text>> multiplayerNamesText, multiplayerDistanceText;
    std::vector<engine::Ref<engine::Text>> multiplayerNamesTextLevelFailed, multiplayerDistanceTextLevelFailed;
    engine::Ref<engine::Slider> battingSlider;
    engine::Vec3 bowlerPos{0};
    std::shared_ptr<engine::PhysicMaterial> ballPhysics;
    float xMinPos = 0, xMaxPos = 0, zMinPos = 0, zMaxPos = 0;
    float bowlingXPos = 0, bowlingZPos = 0;
    float tipHeight = 0;  // the pitching target's local height
    engine::Ref<engine::Text> distanceText;
    engine::Ref<engine::GameObject> player1, player2, player3, player4;
    float markerScale = 1;  // canvas units of the progress bar per unit of progress (the top is 800)
    engine::Ref<engine::GameObject> distanceImage;
    engine::Ref<engine::GameObject> alphaImage;
    engine::Ref<engine::GameObject> pauseBtn;
    engine::Ref<engine::GameObject> objective, objective2;
    engine::Ref<engine::GameObject> player;  // the batsman
    engine::Ref<engine::GameObject> distanceDetector;
    engine::Ref<engine::GameObject> levelCompletePopup, levelFailedPopup;
    engine::Ref<engine::GameObject> tapToContinue;
    engine::Ref<engine::GameObject> fixedJoyStick;
    engine::Ref<engine::GameObject> battingSLider;
    engine::Ref<engine::GameObject> energyBar;
    engine::Ref<engine::GameObject> distanceFlag;
    engine::Ref<engine::GameObject> distanceText3D;
    engine::Ref<engine::GameObject> startDistancePosition;
    // The batsman's face parts, tinted by the avatar number.
    std::vector<engine::Color> faceColors;

    // --- state ---
    engine::Ref<engine::GameObject> ballClone;           // the bowled ball in play
    engine::Ref<engine::GameObject> ballCloneAfterShot;  // the struck ball in play
    int requiredForceInthislevel = 0;
    float distance = 0;  // whole metres of the current flight
    float totalDistance = 0;
    bool isLevelCompleted = false;
    int cashRequiredForPower = 0, cashRequiredForBounce = 0;
    int levelFailedCount = 0;
    bool isGrounded = false;
    bool ballColliderMiniGame1 = false;
    float fForce = 0, uForce = 0;

    MiniGame1Manager();
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

    // Prices of level L (0..9): whole part of (L + 1) x 1.5 x 50 and x 55.
    static int PowerPrice(int level);
    static int BouncePrice(int level);
    // Twice `power`, held at the largest int instead of wrapping.
    static int DoubledPower(int power);
    // power + added, held at the ends of a 32-bit count as DoubledPower is.
    static int AddedPower(int power, int added);

    void TapToPlay();
    void Bowling();
    void ShotButtonPressed();
    void Shot();
    void wait();
    void ResetBatsman();
    void Slider();
    void PowerADD();
    void BounceADD();
    void PowerADDFree();
    void BounceADDFree();
    void FreeAvatar();
    void Power2X();
    void PowerValueSetter(int val);
    void WatchAd(const std::string& kind);
    void GaveRewardToUser();
    void ClaimButtonPressed();
    void ClaimButtonPressedLevelFailed();
    void Restart();
    void LevelComplete();
    void LevelFailed();
    void GetTotalDistance();
    void StartBowling();
    void StoreButtonPressed();
    void BackButtonPressed();
    void ResetPlayer();
    void SendEvent(const std::string& name);
    void SetNewAvatar();
    void CheckCash();

    // Whether a further avatar remains to move on to.
    bool HasNextAvatar() const;
    // The stored power and bounce as the labels show them.
    static int StoredPower();
    static float StoredBounce();

private:
    void RefreshPowerLabels();
    void RefreshBounceLabels();
    void SetFace(int avatar);
    // The four rows of a result card; `you` is the metres on the player's own row.
    void FillStandings(const std::vector<engine::Ref<engine::Text>>& names,
                       const std::vector<engine::Ref<engine::Text>>& distances, int you);
    void AdvanceAvatar();
    engine::Sequence Crowd();
    engine::Animator* BatsmanAnimator() const;
};
