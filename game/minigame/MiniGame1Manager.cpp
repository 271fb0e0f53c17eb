/*
 * Receives the mini game's calls from the scene and passes most of them straight to one of its
 * four parts, so game rules mostly live in those parts and not here. What stays here is the work
 * that spans several parts: filling the screen when it shows, restarting a delivery, sharing out
 * an advert's reward, showing results and leaving. The parts hold references to each other, set up
 * once in the constructor. Other components reach the controller through the static instance, and
 * read or write the public parts directly, as MiniGameLevelManager and MiniGameEnergyBar do.
 */
#include "game/minigame/MiniGame1Manager.h"

#include <optional>

#include "engine/core/World.h"
#include "engine/save/PrefTransaction.h"
#include "game/analytics/AnalyticsManager.h"
#include "game/core/Constants.h"
#include "game/core/PlayerName.h"
#include "game/core/PrefKeys.h"
#include "game/core/RewardKind.h"
#include "game/core/SceneNames.h"
#include "game/core/ScreenIds.h"
#include "game/core/SoundManager.h"
#include "game/economy/RewardedRequest.h"
#include "game/ui/MenuManager.h"
#include "game/ui/ScreenManager.h"

// Members are built in the order the header declares them, panel first, so each part receives
// references to parts that already exist; reordering the fields there would break this. When shot
// receives *this, upgrades and payouts are not built yet. The strings below are the names callers
// use: Restart, for one, schedules StartBowling by its string, so renaming an entry means changing
// every place that uses the text.
MiniGame1Manager::MiniGame1Manager() : shot(*this, panel), upgrades(panel, shot), payouts(panel, upgrades) {
    Expose("TapToPlay", &MiniGame1Manager::TapToPlay);
    Expose("Bowling", &MiniGame1Manager::Bowling);
    Expose("ShotButtonPressed", &MiniGame1Manager::ShotButtonPressed);
    Expose("Shot", &MiniGame1Manager::Shot);
    Expose("wait", &MiniGame1Manager::wait);
    Expose("ResetBatsman", &MiniGame1Manager::ResetBatsman);
    Expose("PowerADD", &MiniGame1Manager::PowerADD);
    Expose("BounceADD", &MiniGame1Manager::BounceADD);
    Expose("PowerADDFree", &MiniGame1Manager::PowerADDFree);
    Expose("BounceADDFree", &MiniGame1Manager::BounceADDFree);
    Expose("FreeAvatar", &MiniGame1Manager::FreeAvatar);
    Expose("Power2X", &MiniGame1Manager::Power2X);
    Expose("GaveRewardToUser", &MiniGame1Manager::GaveRewardToUser);
    Expose("ClaimButtonPressed", &MiniGame1Manager::ClaimButtonPressed);
    Expose("ClaimButtonPressedLevelFailed", &MiniGame1Manager::ClaimButtonPressedLevelFailed);
    Expose("Restart", &MiniGame1Manager::Restart);
    Expose("GetTotalDistance", &MiniGame1Manager::GetTotalDistance);
    Expose("StartBowling", &MiniGame1Manager::StartBowling);
    Expose("StoreButtonPressed", &MiniGame1Manager::StoreButtonPressed);
    Expose("BackButtonPressed", &MiniGame1Manager::BackButtonPressed);
    Expose("ResetPlayer", &MiniGame1Manager::ResetPlayer);
}

void MiniGame1Manager::Awake() { instance = this; }

void MiniGame1Manager::OnDestroy() {
    // Clears the pointer just when it still names this object, so a controller that has already
    // taken over is not wiped out by the old one going away.
    if (instance.get() == this) instance.reset();
}

// --- the screen shows ---

void MiniGame1Manager::OnEnable() {
    // Set again on each enable, so after several controllers have existed the one shown last is
    // the one others find.
    instance = this;
    MenuManager* menu = MenuManager::instance.get();
    if (menu && menu->notchScreen) menu->notchScreen->SetActive(false);
    upgrades.ShowStored();
    Invoke(&MiniGame1Manager::GetTotalDistance, kTotalDistanceDelay);
    upgrades.PriceLevel(Constants::GetPref(PrefKeys::MiniGame1LevelManager));
    panel.ShowPlayerName(PlayerName::Stored());
    panel.ShowFace(shot.player.get(), Constants::GetPref(PrefKeys::AvatarNumber));
    panel.RefreshCoins();
    if (ScreenManager* screens = MenuManager::Screens()) screens->HidePanel(ScreenId::kLoading);
    SetNewAvatar();
    // The offer button's active state doubles as the not-yet-paid flag that CompleteOfferOpen
    // reads, so a new showing of the screen starts with the offer open.
    panel.ShowCompleteOffer();
    CheckCash();
}

// --- the shot ---

void MiniGame1Manager::TapToPlay() { shot.StartRunUp(); }
void MiniGame1Manager::Bowling() { shot.Bowl(); }
void MiniGame1Manager::ShotButtonPressed() { shot.Swing(); }
void MiniGame1Manager::Shot() { shot.Strike(); }
void MiniGame1Manager::wait() { shot.TrackFlight(); }
void MiniGame1Manager::ResetBatsman() { shot.ResetBatsman(); }
void MiniGame1Manager::Slider() { shot.MoveBatsman(); }
void MiniGame1Manager::GetTotalDistance() { shot.MeasureTarget(); }
void MiniGame1Manager::StartBowling() { shot.ClearBalls(); }

// Prepares the next delivery and lays out the upgrade offers again, since the coins may have
// changed since the last shot. The old balls are cleared two seconds later, through the exposed
// name.
void MiniGame1Manager::Restart() {
    shot.SetUpDelivery();
    CheckCash();
    Invoke("StartBowling", kStartBowlingDelay);
}

// --- the upgrades ---

void MiniGame1Manager::PowerADD() { upgrades.BuyPower(); }
void MiniGame1Manager::BounceADD() { upgrades.BuyBounce(); }
void MiniGame1Manager::PowerADDFree() { upgrades.FreePower(); }
void MiniGame1Manager::BounceADDFree() { upgrades.FreeBounce(); }
void MiniGame1Manager::FreeAvatar() { upgrades.AdvanceAvatar(); }
void MiniGame1Manager::Power2X() { upgrades.DoublePower(); }
// Writes the same field that MiniGameLevelManager::OnEnable fills from the level's powerAddition,
// so a value set here lasts until the level is next set up.
void MiniGame1Manager::PowerValueSetter(int val) { upgrades.addPower = val; }
void MiniGame1Manager::SetNewAvatar() { upgrades.ShowAvatar(); }
void MiniGame1Manager::CheckCash() { upgrades.LayOutOffers(); }

// --- adverts and results ---

void MiniGame1Manager::WatchAd(const std::string& kind) { RewardedRequest::Ask(kind); }

void MiniGame1Manager::GaveRewardToUser() {
    // Declared ahead of the branches so that its lifetime covers whichever grant runs, up to the
    // end of the function.
    engine::PrefTransaction reward;  // what the advert grants, with any coins
    // With no reward in flight the optional is empty, compares unequal to every kind below, and
    // nothing is granted.
    const std::optional<RewardKind> kind = RewardInFlight();
    if (kind == RewardKind::Power) {
        upgrades.GrantPower();
        SendEvent("Power_Rewarded");
    } else if (kind == RewardKind::Bounce) {
        upgrades.GrantBounce();
        SendEvent("Bounce_Rewarded");
    } else if (kind == RewardKind::Avatar) {
        // Takes the same step as the free avatar button; the difference is the event sent
        // afterwards.
        upgrades.AdvanceAvatar();
        SendEvent("Avatar_Rewarded");
    } else if (kind == RewardKind::DoubleCashMiniGame) {
        payouts.GrantDouble();
    } else if (kind == RewardKind::DoubleCashMiniGameLevelFailed) {
        payouts.GrantDoubleLevelFailed();
    }
}

void MiniGame1Manager::ClaimButtonPressed() { payouts.Claim(); }
void MiniGame1Manager::ClaimButtonPressedLevelFailed() { payouts.ClaimLevelFailed(); }

// The cast drops the fraction, so a target of 83.9 shows as 83.
void MiniGame1Manager::LevelComplete() { panel.ShowLevelComplete(static_cast<int>(shot.totalDistance)); }

void MiniGame1Manager::LevelFailed() {
    // The player's row is how far the last ball went, short of the target.
    panel.ShowLevelFailed(payouts.FailedClaim(), payouts.FailedDoubled(), static_cast<int>(shot.totalDistance),
                          static_cast<int>(shot.distance));
}

// --- leaving ---

void MiniGame1Manager::StoreButtonPressed() {
    if (ScreenManager* screens = MenuManager::Screens()) screens->ShowPanel(ScreenId::kStore);
}

// Puts back the notch panel that OnEnable hid, then changes music and panel before asking for the
// menu scene. The load is asynchronous, so the event after it is still sent; it closes the visit
// that MiniGameMultiplayer::LoadScene opened with "Started".
void MiniGame1Manager::BackButtonPressed() {
    MenuManager* menu = MenuManager::instance.get();
    if (menu && menu->notchScreen) menu->notchScreen->SetActive(true);
    if (SoundManager* sound = SoundManager::instance.get()) sound->PlayMusic("main_menu", 0.3f);
    if (ScreenManager* screens = MenuManager::Screens()) screens->ShowPanel(ScreenId::kMainMenu);
    world().scenes().LoadSceneAsync(SceneName::kMainMenu);
    SendEvent("Ended");
}

// Starts over by loading the mini game's own scene again, in contrast to Restart, which keeps the
// scene and sets up another delivery.
void MiniGame1Manager::ResetPlayer() { world().scenes().LoadScene(SceneName::kMiniGame); }

void MiniGame1Manager::SendEvent(const std::string& name) {
    AnalyticsManager::Instance()->Sixathon_Event_FirebaseAnalytics(name);
}
