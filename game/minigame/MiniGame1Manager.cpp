#include "game/minigame/MiniGame1Manager.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>

#include "engine/anim/Animator.h"
#include "engine/core/Random.h"
#include "engine/core/Templates.h"
#include "engine/core/Trace.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/FollowCamera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/save/PlayerPrefs.h"
#include "engine/save/PrefTransaction.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "game/analytics/AnalyticsManager.h"
#include "game/core/Constants.h"
#include "game/core/PlayerName.h"
#include "game/core/PrefKeys.h"
#include "game/core/RewardKind.h"
#include "game/core/SceneNames.h"
#include "game/core/ScreenIds.h"
#include "game/core/SoundManager.h"
#include "game/economy/Coins.h"
#include "game/economy/RewardedRequest.h"
#include "game/minigame/BallManagerMiniGame.h"
#include "game/ui/MenuManager.h"
#include "game/ui/ScreenManager.h"
#include "game/ui/TopBarManager.h"

using engine::GameObject;
using engine::Vec3;

namespace {

void Show(const engine::Ref<GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

void Play(const engine::Ref<GameObject>& particle) {
    if (!particle) return;
    // Re-activating restarts the burst.
    particle->SetActive(false);
    particle->SetActive(true);
}

void Write(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (label) label->text = text;
}

void Sound(std::string_view id) {
    if (SoundManager* sound = SoundManager::instance.get()) sound->PlaySound(id);
}

void Upgrade(const char* kind, double value) {
    engine::PlayerPrefs::AfterCommit([kind, value] {
        engine::Trace::Event("mini", {{"op", "upgrade"}, {"kind", kind}, {"value", value}});
    });
}

}  // namespace

MiniGame1Manager::MiniGame1Manager() {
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
    if (instance.get() == this) instance.reset();
}

int MiniGame1Manager::PowerPrice(int level) { return static_cast<int>((level + 1) * 1.5 * 50); }
int MiniGame1Manager::BouncePrice(int level) { return static_cast<int>((level + 1) * 1.5 * 55); }

int MiniGame1Manager::AddedPower(int power, int added) {
    const int64_t sum = static_cast<int64_t>(power) + added;
    return static_cast<int>(std::clamp<int64_t>(sum, INT_MIN, INT_MAX));
}

int MiniGame1Manager::DoubledPower(int power) {
    if (power > INT_MAX / 2) return INT_MAX;
    if (power < INT_MIN / 2) return INT_MIN;
    return power * 2;
}

int MiniGame1Manager::StoredPower() { return Constants::GetPref(PrefKeys::PowerManager); }
float MiniGame1Manager::StoredBounce() { return Constants::GetPrefFloat(PrefKeys::BounceManager); }

bool MiniGame1Manager::HasNextAvatar() const {
    return Constants::GetPref(PrefKeys::AvatarNumber) + 1 < static_cast<int>(avatarList.size());
}

// --- the screen shows ---

void MiniGame1Manager::OnEnable() {
    instance = this;
    MenuManager* menu = MenuManager::instance.get();
    if (menu && menu->notchScreen) menu->notchScreen->SetActive(false);
    if (!engine::PlayerPrefs::HasKey(PrefKeys::PowerManager)) Constants::SetPrefs(PrefKeys::PowerManager, kStartPower);
    RefreshBounceLabels();
    RefreshPowerLabels();
    Invoke("GetTotalDistance", kTotalDistanceDelay);
    const int level = Constants::GetPref(PrefKeys::MiniGame1LevelManager);
    cashRequiredForPower = PowerPrice(level);
    cashRequiredForBounce = BouncePrice(level);
    Write(playerName, PlayerName::Stored());
    Write(cashRequiredForPowerUps, std::to_string(cashRequiredForPower));
    Write(cashRequiredForBounces, std::to_string(cashRequiredForBounce));
    SetFace(Constants::GetPref(PrefKeys::AvatarNumber));
    if (_topBarManager) _topBarManager->SetCash();
    if (ScreenManager* screens = MenuManager::Screens()) screens->HidePanel(ScreenId::kLoading);
    SetNewAvatar();
    Show(watchAdsButton, true);
    CheckCash();
}

void MiniGame1Manager::GetTotalDistance() {
    if (!distanceDetector || !player) return;
    totalDistance = distanceDetector->transform().position().z - player->transform().position().z;
}

void MiniGame1Manager::RefreshPowerLabels() {
    const std::string power = std::to_string(StoredPower());
    Write(powerText, power);
    Write(powerTextWithAds, power);
}

void MiniGame1Manager::RefreshBounceLabels() {
    const std::string bounce = std::to_string(static_cast<int>(StoredBounce() * 100));
    Write(bounceText, bounce);
    Write(bounceTextWithAds, bounce);
}

void MiniGame1Manager::SetFace(int avatar) {
    if (!player || faceColors.empty()) return;
    const engine::Color tint =
        faceColors[static_cast<size_t>(std::clamp(avatar, 0, static_cast<int>(faceColors.size()) - 1))];
    if (engine::Transform* cap = player->transform().Find("Cap"))
        if (auto* mesh = cap->gameObject().GetComponent<engine::MeshRenderer>()) mesh->color = tint;
}

// The avatar list is never read past its end: the last avatar stays, and the ways on
// to a next one are hidden there.
void MiniGame1Manager::SetNewAvatar() {
    const int count = static_cast<int>(avatarList.size());
    int avatar = Constants::GetPref(PrefKeys::AvatarNumber);
    if (count > 0 && (avatar < 0 || avatar >= count)) {
        avatar = std::clamp(avatar, 0, count - 1);
        Constants::SetPrefs(PrefKeys::AvatarNumber, avatar);
    }
    if (avatarImage && count > 0) avatarImage->sprite = avatarList[static_cast<size_t>(avatar)];
    const bool more = avatar + 1 < count;
    if (nextAvatarImage) {
        if (more) nextAvatarImage->sprite = avatarList[static_cast<size_t>(avatar + 1)];
        nextAvatarImage->gameObject().SetActive(more);
    }
    if (!more) {
        Show(avatarButonAds, false);
        Show(avatarButtonFree, false);
    }
    SetFace(avatar);
}

void MiniGame1Manager::AdvanceAvatar() {
    if (!HasNextAvatar()) return;
    const int avatar = Constants::GetPref(PrefKeys::AvatarNumber) + 1;
    Constants::SetPrefs(PrefKeys::AvatarNumber, avatar);
    Upgrade("avatar", avatar);
    SetNewAvatar();
    Play(avatarUpdateParticle);
}

void MiniGame1Manager::CheckCash() {
    if (Constants::GetPref(PrefKeys::MiniGameTutorial) < 2) {
        Show(addPowerButtonFree, true);
        Show(objective, true);
        for (auto* o : {&objective2, &addPowerButton, &addPowerButtonWithAds, &tapToContinue, &pauseBtn})
            Show(*o, false);
        return;
    }
    // Both pairs follow the power price.
    const bool shortOfCoins = Coins::Balance() < cashRequiredForPower;
    Show(addBounceButton, !shortOfCoins);
    Show(addPowerButton, !shortOfCoins);
    Show(addPowerButtonWithAds, shortOfCoins);
    Show(addBounceButtonWithAds, shortOfCoins);
    Show(objective2, true);
    Show(tapToContinue, true);
    Show(pauseBtn, true);
    Show(avatarButonAds, HasNextAvatar());
    for (auto* o : {&objective, &addPowerButtonFree, &addBounceButtonFree, &avatarButtonFree}) Show(*o, false);
}

// --- upgrades ---

void MiniGame1Manager::PowerADD() {
    // Power at its top has nothing left to sell.
    if (addPower > 0 && StoredPower() == INT_MAX) return;
    engine::PrefTransaction upgrade;  // the price with the power it buys
    if (!Coins::Debit(cashRequiredForPower, "mini_power")) return;
    Play(addPowerButtonParticle);
    if (_topBarManager) _topBarManager->SetCash();
    Constants::SetPrefs(PrefKeys::PowerManager, AddedPower(StoredPower(), addPower));
    Upgrade("power", StoredPower());
    RefreshPowerLabels();
    CheckCash();
}

void MiniGame1Manager::BounceADD() {
    engine::PrefTransaction upgrade;  // the price with the bounce it buys
    if (!Coins::Debit(cashRequiredForBounce, "mini_bounce")) return;
    if (_topBarManager) _topBarManager->SetCash();
    const float old = StoredBounce();
    Constants::SetPrefsFloat(PrefKeys::BounceManager, old + addBounce);
    // The material keeps its bounciness within [0, 1] whatever is stored.
    if (old < kBounceCap && ballPhysics) ballPhysics->SetBounciness(old + addBounce);
    Upgrade("bounce", StoredBounce());
    RefreshBounceLabels();
    Play(addBounceButtonParticle);
    CheckCash();
}

void MiniGame1Manager::PowerADDFree() {
    Play(addPowerButtonFreeParticle);
    engine::PrefTransaction upgrade;  // the power with the tutorial step
    Constants::SetPrefs(PrefKeys::PowerManager, AddedPower(StoredPower(), addPower));
    Constants::SetPrefs(PrefKeys::MiniGameTutorial, Constants::GetPref(PrefKeys::MiniGameTutorial) + 1);
    Upgrade("power", StoredPower());
    CheckCash();
}

void MiniGame1Manager::BounceADDFree() {
    Play(addBounceButtonFreeParticle);
    Constants::SetPrefsFloat(PrefKeys::BounceManager, StoredBounce() + addBounce);
    Upgrade("bounce", StoredBounce());
    CheckCash();
}

void MiniGame1Manager::FreeAvatar() { AdvanceAvatar(); }

void MiniGame1Manager::Power2X() {
    Constants::SetPrefs(PrefKeys::PowerManager, DoubledPower(StoredPower()));
    Upgrade("power", StoredPower());
    RefreshPowerLabels();
}

void MiniGame1Manager::PowerValueSetter(int val) { addPower = val; }

void MiniGame1Manager::WatchAd(const std::string& kind) { RewardedRequest::Ask(kind); }

void MiniGame1Manager::GaveRewardToUser() {
    engine::PrefTransaction reward;  // what the advert grants, with any coins
    const std::optional<RewardKind> kind = RewardInFlight();
    if (kind == RewardKind::Power) {
        Play(addPowerButtonWithAdsParticle);
        Constants::SetPrefs(PrefKeys::PowerManager, AddedPower(StoredPower(), addPower));
        Upgrade("power", StoredPower());
        RefreshPowerLabels();
        SendEvent("Power_Rewarded");
    } else if (kind == RewardKind::Bounce) {
        Play(addBounceButtonWithAdsParticle);
        const float bounce = StoredBounce() + addBounce;
        Constants::SetPrefsFloat(PrefKeys::BounceManager, bounce);
        if (ballPhysics) ballPhysics->SetBounciness(bounce);  // held within [0, 1] by the material
        Upgrade("bounce", bounce);
        RefreshBounceLabels();
        SendEvent("Bounce_Rewarded");
    } else if (kind == RewardKind::Avatar) {
        AdvanceAvatar();
        SendEvent("Avatar_Rewarded");
    } else if (kind == RewardKind::DoubleCashMiniGame) {
        // The popup's offer goes once its coins are paid: a second reward finds it gone.
        if (!watchAdsButton || !watchAdsButton->activeSelf()) return;
        Coins::Credit(kDoubleClaimCoins, "mini_double");
        if (_topBarManager) _topBarManager->SetCash();
        Show(watchAdsButton, false);
        Show(homeButtons, true);
        CheckCash();
    } else if (kind == RewardKind::DoubleCashMiniGameLevelFailed) {
        if (!watchAdsButtonLevelFailed || !watchAdsButtonLevelFailed->activeSelf()) return;
        Coins::Credit(cashRequiredForPower, "mini_double_failed");
        if (_topBarManager) _topBarManager->SetCash();
        Show(watchAdsButtonLevelFailed, false);
        Show(homeButtonsLevelFailed, true);
        CheckCash();
    }
}

void MiniGame1Manager::ClaimButtonPressed() {
    if (!watchAdsButton || !watchAdsButton->activeSelf()) return;
    Coins::Credit(kClaimCoins, "mini_claim");
    if (_topBarManager) _topBarManager->SetCash();
    Show(watchAdsButton, false);
    Show(homeButtons, true);
}

void MiniGame1Manager::ClaimButtonPressedLevelFailed() {
    if (!watchAdsButtonLevelFailed || !watchAdsButtonLevelFailed->activeSelf()) return;
    Coins::Credit(cashRequiredForPower / 2, "mini_claim_failed");
    if (_topBarManager) _topBarManager->SetCash();
    Show(watchAdsButtonLevelFailed, false);
    Show(homeButtonsLevelFailed, true);
}

// --- delivery and strike ---

engine::Animator* MiniGame1Manager::BatsmanAnimator() const {
    return player ? player->GetComponent<engine::Animator>() : nullptr;
}

void MiniGame1Manager::TapToPlay() {
    if (!bowler) return;
    if (auto* animator = bowler->GetComponent<engine::Animator>()) {
        animator->ResetTrigger("Idle");
        animator->SetTrigger("Bowl");
    }
}

void MiniGame1Manager::Bowling() {
    if (!ballBowlPosition) return;
    GameObject* ball = engine::Templates::Instantiate(world(), ballPrefabInBowlerHand,
                                                      ballBowlPosition->transform().position(), engine::kIdentity);
    if (!ball) return;
    ballClone = ball;
    if (auto* body = ball->GetComponent<engine::Rigidbody>()) {
        const Vec3 from = ball->transform().position();
        const Vec3 tip = tipPosition ? tipPosition->transform().position() : from;
        const float p = ballBowlPower;
        // As on the batting ground: p N s per metre towards the tip, a fixed 0.81 p N s up.
        body->AddForce({(tip.x - from.x) * p, p * 0.81f, (tip.z - from.z) * p}, engine::ForceMode::Impulse);
        body->AddTorque(ball->transform().up() * 100.0f, engine::ForceMode::Force);
    }
    Sound("bowler");
}

void MiniGame1Manager::ShotButtonPressed() {
    if (engine::Animator* animator = BatsmanAnimator()) animator->SetTrigger("Shot");
}

void MiniGame1Manager::ResetBatsman() {
    if (engine::Animator* animator = BatsmanAnimator()) animator->SetTrigger("Idle");
}

void MiniGame1Manager::Slider() {
    if (!player || !battingSlider) return;
    Vec3 at = player->transform().position();
    at.x = battingSlider->value();
    player->transform().SetPosition(at);
}

void MiniGame1Manager::Shot() {
    if (!ballPosition) return;
    GameObject* ball = engine::Templates::Instantiate(world(), ballPrefab, ballPosition->transform().position(),
                                                      ballPosition->transform().rotation());
    if (!ball) return;
    ballCloneAfterShot = ball;
    Invoke("wait", kStrikeSettle);
    // A power stored below 0 (an old save) strikes nothing backwards.
    const int power = std::max(0, StoredPower());
    fForce = static_cast<float>(power);
    uForce = static_cast<float>(power / 7);  // the lift: a seventh of the stored power, and 200 N more below
    Show(distanceImage, true);
    ball->transform().SetEulerAngles({0, static_cast<float>(Constants::directionAngleForShot), 0});
    if (auto* body = ball->GetComponent<engine::Rigidbody>()) {
        const Vec3 force =
            ball->transform().forward() * (fForce * 0.5f) + ballPosition->transform().up() * (uForce + 200.0f);
        body->AddForce(force, engine::ForceMode::Force);
        // A hard spin about the ball's own sideways axis.
        body->AddRelativeTorque(engine::axis::Right * 9999.0f, engine::ForceMode::Force);
    }
    engine::Trace::Event(
        "mini", {{"op", "strike"}, {"value", static_cast<int>(fForce)}, {"angle", Constants::directionAngleForShot}});
    Show(gameplayHud, false);
    Show(distanceViewer, true);
    Sound("hit_ball");
    if (mainCamera) {
        mainCamera->target = ball;
        mainCamera->followDistance = kStrikeOrbit;
    }
    StartSequence(Crowd());
    if (ballClone) world().Destroy(*ballClone);
}

engine::Sequence MiniGame1Manager::Crowd() {
    co_await engine::WaitForSeconds{0.25f};
    static const char* kCheers[] = {"perfect", "good", "crowd_clapping"};
    Sound(kCheers[engine::Random::Range(0, 3)]);
    co_await engine::WaitForSeconds{0.5f};
    Sound("crowd_six");
    co_await engine::WaitForSeconds{0.25f};
}

void MiniGame1Manager::wait() {
    if (ballCloneAfterShot) {
        if (auto* tracker = ballCloneAfterShot->GetComponent<BallManagerMiniGame>()) tracker->stopDistance = true;
        if (auto* collider = ballCloneAfterShot->GetComponent<engine::SphereCollider>())
            collider->SetSharedMaterial(ballPhysics);
    }
    Show(player2, true);
}

// --- between shots ---

void MiniGame1Manager::Restart() {
    Show(gameplayHud, true);
    if (gameplayHud)
        if (auto* image = gameplayHud->GetComponent<engine::Image>()) image->SetEnabled(true);
    Show(player2, false);
    Show(tapToContinue, true);
    Show(objective2, true);
    Show(energyBar, true);
    for (auto* o : {&fixedJoyStick, &battingSLider, &distanceViewer, &levelCompletePopup}) Show(*o, false);
    if (player1)
        if (auto* rect = player1->GetComponent<engine::UiRect>())
            rect->SetAnchoredPosition({rect->anchoredPosition().x, 0});
    if (bowler) {
        if (auto* animator = bowler->GetComponent<engine::Animator>()) {
            animator->SetEnabled(true);
            animator->SetTrigger("Idle");
            animator->ResetTrigger("Bowl");
        }
        bowler->transform().SetPosition(bowlerPos);
    }
    bowlingXPos = engine::Random::Range(xMinPos, xMaxPos);
    bowlingZPos = engine::Random::Range(zMinPos, zMaxPos);
    if (tipPosition) tipPosition->transform().SetLocalPosition({bowlingXPos, tipHeight, bowlingZPos});
    ballColliderMiniGame1 = false;
    Show(distanceImage, false);
    ResetBatsman();
    if (mainCamera) {
        mainCamera->target = cameraFollowPoint;
        mainCamera->followDistance = kRestOrbit;
    }
    Show(distanceText3D, false);
    Show(distanceFlag, false);
    CheckCash();
    Invoke("StartBowling", kStartBowlingDelay);
}

void MiniGame1Manager::StartBowling() {
    if (ballCloneAfterShot) world().Destroy(*ballCloneAfterShot);
    if (ballClone) world().Destroy(*ballClone);
}

void MiniGame1Manager::FillStandings(const std::vector<engine::Ref<engine::Text>>& names,
                                     const std::vector<engine::Ref<engine::Text>>& distances, int you) {
    // The rivals finish a few metres short of the target.
    const int d = static_cast<int>(totalDistance);
    const std::string rivals[] = {"You", Constants::opponent1Name, Constants::opponent2Name, Constants::opponent3Name};
    const int behind[] = {0, engine::Random::Range(3, 12), engine::Random::Range(12, 17),
                          engine::Random::Range(17, 20)};
    for (size_t row = 0; row < 4; ++row) {
        if (row < names.size()) Write(names[row], rivals[row]);
        // An opponent the search did not find leaves the row empty.
        const bool empty = row > 0 && rivals[row].empty();
        const int metres = row == 0 ? you : d - behind[row];
        if (row < distances.size()) Write(distances[row], empty ? "" : std::to_string(metres) + "M");
    }
}

void MiniGame1Manager::LevelComplete() {
    Show(watchAdsButton, true);
    Show(levelCompletePopup, true);
    Show(homeButtons, false);
    FillStandings(multiplayerNamesText, multiplayerDistanceText, static_cast<int>(totalDistance));
}

void MiniGame1Manager::LevelFailed() {
    Show(watchAdsButtonLevelFailed, true);
    Show(homeButtonsLevelFailed, false);
    Write(levelFailedCash, "CASH " + std::to_string(cashRequiredForPower / 2));
    Write(doubleCashLevelFailedCash, "CASH " + std::to_string(cashRequiredForPower));
    // The player's row is how far the last ball went, short of the target.
    FillStandings(multiplayerNamesTextLevelFailed, multiplayerDistanceTextLevelFailed, static_cast<int>(distance));
}

// --- leaving ---

void MiniGame1Manager::StoreButtonPressed() {
    if (ScreenManager* screens = MenuManager::Screens()) screens->ShowPanel(ScreenId::kStore);
}

void MiniGame1Manager::BackButtonPressed() {
    MenuManager* menu = MenuManager::instance.get();
    if (menu && menu->notchScreen) menu->notchScreen->SetActive(true);
    if (SoundManager* sound = SoundManager::instance.get()) sound->PlayMusic("main_menu", 0.3f);
    if (ScreenManager* screens = MenuManager::Screens()) screens->ShowPanel(ScreenId::kMainMenu);
    world().scenes().LoadSceneAsync(SceneName::kMainMenu);
    SendEvent("Ended");
}

void MiniGame1Manager::ResetPlayer() { world().scenes().LoadScene(SceneName::kMiniGame); }

void MiniGame1Manager::SendEvent(const std::string& name) {
    AnalyticsManager::Instance()->Sixathon_Event_FirebaseAnalytics(name);
}
