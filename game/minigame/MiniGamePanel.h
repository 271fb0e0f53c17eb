#pragma once
// What the mini-game screen shows: the upgrade buttons with their bursts and labels, the
// avatars, the shot HUD and the race bar, the prompts and controls, the result popups
// and the follow camera. It keeps no game state: the other parts of the mini game tell
// it what to show.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Color.h"
#include "engine/ui/Sprite.h"

namespace engine {
class Image;
class Text;
class Slider;
class FollowCamera;
}  // namespace engine
class TopBarManager;

class MiniGamePanel {
public:
    static constexpr float kStrikeOrbit = 10, kRestOrbit = 5, kFlagOrbit = 2;

    // --- the camera ---
    engine::Ref<engine::FollowCamera> mainCamera;
    engine::Ref<engine::GameObject> cameraFollowPoint;

    // --- the shot HUD and the race ---
    engine::Ref<engine::GameObject> gameplayHud;
    engine::Ref<engine::GameObject> distanceViewer;
    engine::Ref<engine::Text> distanceText;
    engine::Ref<engine::GameObject> distanceImage;  // the progress bar
    engine::Ref<engine::GameObject> player1, player2, player3, player4;
    float markerScale = 1;  // canvas units of the progress bar per unit of progress (the top is 800)
    engine::Ref<engine::GameObject> distanceFlag;
    engine::Ref<engine::GameObject> distanceText3D;
    engine::Ref<engine::GameObject> alphaImage;

    // --- prompts and controls ---
    engine::Ref<engine::GameObject> pauseBtn;
    engine::Ref<engine::GameObject> objective, objective2;
    engine::Ref<engine::GameObject> tapToContinue;
    engine::Ref<engine::GameObject> tutorialJoystick, tutorialText;
    engine::Ref<engine::GameObject> fixedJoyStick;
    engine::Ref<engine::GameObject> battingSLider;
    engine::Ref<engine::Slider> battingSlider;
    engine::Ref<engine::GameObject> energyBar;

    // --- the upgrades ---
    engine::Ref<engine::GameObject> addPowerButton, addBounceButton, avatarButonAds;
    engine::Ref<engine::GameObject> addPowerButtonWithAds, addBounceButtonWithAds;
    engine::Ref<engine::GameObject> addPowerButtonFree, addBounceButtonFree, avatarButtonFree;
    engine::Ref<engine::GameObject> addPowerButtonParticle, addBounceButtonParticle, avatarUpdateParticle,
        addPowerButtonWithAdsParticle, addBounceButtonWithAdsParticle, addPowerButtonFreeParticle,
        addBounceButtonFreeParticle;
    engine::Ref<engine::Text> powerText, bounceText, powerTextWithAds, bounceTextWithAds;
    engine::Ref<engine::Text> cashRequiredForPowerUps, cashRequiredForBounces;
    engine::Ref<engine::Text> playerName;
    engine::Ref<TopBarManager> _topBarManager;

    // --- the avatars ---
    std::vector<engine::Sprite> avatarList;
    engine::Ref<engine::Image> avatarImage, nextAvatarImage;
    // The batsman's face parts, tinted by the avatar number.
    std::vector<engine::Color> faceColors;

    // --- the result popups ---
    engine::Ref<engine::GameObject> levelCompletePopup, levelFailedPopup;
    engine::Ref<engine::GameObject> watchAdsButton, watchAdsButtonLevelFailed;
    engine::Ref<engine::GameObject> homeButtons, homeButtonsLevelFailed;
    engine::Ref<engine::Text> levelFailedCash, doubleCashLevelFailedCash;
    std::vector<engine::Ref<engine::Text>> multiplayerNamesText, multiplayerDistanceText;
    std::vector<engine::Ref<engine::Text>> multiplayerNamesTextLevelFailed, multiplayerDistanceTextLevelFailed;

    // Plays a feedback burst: re-activating its object restarts it.
    static void Play(const engine::Ref<engine::GameObject>& particle);

    // --- upgrade labels and buttons ---
    void ShowPower(int power);
    void ShowBounce(float bounce);  // as a whole number of hundredths
    void ShowPrices(int power, int bounce);
    void ShowPlayerName(const std::string& name);
    void RefreshCoins();
    // The tutorial's layout: the free power and the objective panel alone.
    void ShowTutorialOffers();
    // The coin pair, or the advert pair when short of coins, and the prompts of a normal shot.
    void ShowOffers(bool shortOfCoins, bool nextAvatar);
    // The current and next avatar; the ways on to a next one hide when there is none.
    void ShowAvatars(int avatar);
    // The batsman's cap in the colour of `avatar`.
    void ShowFace(engine::GameObject* batsman, int avatar) const;

    // --- the shot ---
    // Between shots: the HUD, the prompts and the power bar; the controls, the live
    // distance and the complete popup go, and the player's marker drops to the bottom.
    void ShowBetweenShots();
    void ShowRaceBar(bool shown);
    void ShowFlight();      // the live distance in place of the HUD
    void ShowFirstRival();  // opponent 1's marker
    void FollowBall(engine::GameObject& ball);
    void FollowRestPoint();
    void HideStopFlag();

    // --- the result popups ---
    void ShowCompleteOffer();
    // The offer is open until its coins are paid.
    bool CompleteOfferOpen() const;
    bool FailedOfferOpen() const;
    void CloseCompleteOffer();  // the home buttons in its place
    void CloseFailedOffer();
    void ShowLevelComplete(int target);
    // `you` is how far the last ball went; `claim` and `doubled` are the popup's two payouts.
    void ShowLevelFailed(int claim, int doubled, int target, int you);

private:
    // The four rows of a result card: the player's `you` metres, the rivals a few short of `target`.
    static void FillStandings(const std::vector<engine::Ref<engine::Text>>& names,
                              const std::vector<engine::Ref<engine::Text>>& distances, int target, int you);
};
