#pragma once
// The root of the persistent interface canvas. Created in the start-up scene, it
// survives every scene load; every other component reaches the screen registry,
// the gameplay interface, the heads-up display and the shared batting controls
// through MenuManager::instance.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/core/Signal.h"

class ScreenManager;
class UIManager;
class HudManager;
class LoftListner;

class MenuManager : public engine::Component {
public:
    static constexpr float kLoadSceneDelay = 0.2f;  // seconds after the root starts
    static constexpr float kRateUsDelay = 3.0f;
    // The tutorial innings' balls and target: it never runs out of either.
    static constexpr int kTutorialInnings = 1000000;

    // The one menu root; empty once it is destroyed.
    static inline engine::Ref<MenuManager> instance;

    engine::Ref<ScreenManager> _screenManager;
    engine::Ref<UIManager> _gameplayUIManager;
    engine::Ref<HudManager> _hudManager;
    engine::Ref<LoftListner> _loftListner;
    engine::Ref<engine::GameObject> fixedJoystickForGameplay;
    engine::Ref<engine::GameObject> battingSlider;
    engine::Ref<engine::GameObject> fixedJoystickTutorial;
    engine::Ref<engine::GameObject> tutorialPlaySHotText;
    engine::Ref<engine::GameObject> fader;
    engine::Ref<engine::GameObject> notchScreen;

    MenuManager();

    // The root's parts; null while there is no root (before the start-up scene, in tests).
    static ScreenManager* Screens();
    static HudManager* Hud();
    static UIManager* GameplayUI();
    // Shows or hides the in-match joystick and batting slider together; no-op without a root.
    static void SetBattingControls(bool shown);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Leaves the start-up screen for the main menu and loads the menu scene in the background.
    void LoadScene();
    // From the second launch on, asks for a rating over the main menu (the rating dialog);
    // also arms the new-high-score badge.
    void RateUs();
    // `amount` coins pop at popPos and fly to dispatchPos (screen points, pixels from the bottom-left).
    void PlayCashAnimation(int amount, engine::Vec2 popPos, engine::Vec2 dispatchPos);
    // Pays the reward of the rewarded advert just watched (Constants::whichAd names it):
    // the economy answers rewardWatched.
    void GaveRewardToUser();
    // The first-run tutorial's buttons: the tutorial answers tutorialStepChosen with the
    // step to go back to (the first, or the tap that bowls).
    void PlayTutorial();
    void SkipTutorial();

    static inline Signal<> rewardWatched;
    static inline Signal<int> tutorialStepChosen;
};
