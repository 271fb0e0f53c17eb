/*
 * Runs the prize wheel: a spin is free when one is in stock or the wait since the last spin is
 * over. Start and dayCheck load the stored time, and LateUpdate compares it with the clock and
 * switches between countdown and spin button. Spin draws the prize, pays it at once, starts the
 * turn and restarts the wait; DistributeReward runs when the turn ends and shows what was won. An
 * advert's reward goes through ResetTimer, which adds a spin and ends the wait. The methods share
 * oldTime, newTime and freeAvailable, so their order matters.
 */
#include "game/economy/SpinningWheelController.h"

#include <cmath>
#include <cstdio>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Trace.h"
#include "engine/core/World.h"
#include "engine/save/PlayerPrefs.h"
#include "engine/save/PrefTransaction.h"
#include "engine/tween/TweenSystem.h"
#include "game/core/Constants.h"
#include "game/core/PrefKeys.h"
#include "game/economy/BulbLights.h"
#include "game/economy/Coins.h"
#include "game/economy/GameConstants.h"
#include "game/economy/RewardedRequest.h"
#include "game/economy/WheelTime.h"

namespace {

// Minutes to seconds, the unit of the wheel's times: 20 minutes are 1200.
constexpr std::int64_t kWait = SpinningWheelController::WAITINGTIME * 60;
// A prize range of 0 to 50 degrees thus becomes -25 to 25, centred on a full turn.
constexpr int kPointerOffset = 25;  // degrees the prize angle is turned back by

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

bool Shown(const engine::Ref<engine::Button>& button) { return button && button->gameObject().activeSelf(); }

void SetShown(const engine::Ref<engine::Button>& button, bool shown) {
    if (button) button->gameObject().SetActive(shown);
}

// The result is an index into rewardImages; -1 leaves the picture as it was.
int ImageOf(const std::string& type) {
    if (type == "Coins") return 0;
    if (type == "Keys") return 1;
    if (type == "Plane") return 2;
    if (type == "HoverBoard") return 3;
    return -1;
}

}  // namespace

// The first number of a row is a running upper limit out of 100, so the limits must rise and end
// at 100. A prize's chance is the step from the row before: 15, 15, 20, 25, 10 and 15 percent. The
// last two numbers are the angles its stop is drawn from, with 15 degrees left out between
// neighbouring prizes.
const std::vector<SpinningWheelController::Prize>& SpinningWheelController::Prizes() {
    static const std::vector<Prize> prizes = {
        {15, "Keys", 3, "3 x Keys", 0, 50},          {30, "Plane", 1, "1 x Plane", 65, 110},
        {50, "Coins", 100, "100 Coins", 125, 170},   {75, "Keys", 1, "1 x Key", 185, 230},
        {85, "HoverBoard", 3, "3 x Cars", 245, 290}, {100, "Coins", 500, "500 x Coins", 305, 350},
    };
    return prizes;
}

SpinningWheelController::SpinningWheelController() {
    Expose("Spin", &SpinningWheelController::Spin);
    Expose("CloseDialogueBox", &SpinningWheelController::CloseDialogueBox);
    Expose("WatchVideoAdsClicked", &SpinningWheelController::WatchVideoAdsClicked);
    // RewardDispatch's FreeSpin row calls this name.
    Expose("GaveRewardToUser", &SpinningWheelController::GaveRewardToUser);
    Expose("BackBtn", &SpinningWheelController::BackBtn);
    Expose("DistributeReward", &SpinningWheelController::DistributeReward);
    Expose("ResetTimer", &SpinningWheelController::ResetTimer);
    Expose("FirstReset", &SpinningWheelController::FirstReset);
    Expose("dayCheck", &SpinningWheelController::dayCheck);
}

// The badge shows when the watch button does not, so this must be called after each change to that
// button. A missing button counts as hidden.
void SpinningWheelController::BadgeFollowsWatchButton() { SetActive(RemainingSpins, !Shown(watchAdbtn)); }

void SpinningWheelController::Awake() {
    // RewardDispatch reaches the open wheel through this.
    instance = this;
    SetActive(adLable, true);
    BadgeFollowsWatchButton();
}

// Rebuilds the wait from storage: oldTime is the last spin and nextTime the moment the next is
// free, so a spin at 12:00 gives 12:20. Spin calls it again after storing a new time.
void SpinningWheelController::dayCheck() {
    GameConstants::Set_LastSpin_Time();
    stringTime = engine::PlayerPrefs::GetString(PrefKeys::PlayTime, kDefaultPlayTime);
    const std::int64_t now = WheelTime::Now();
    if (const auto moment = WheelTime::Parse(stringTime)) {
        oldTime = *moment;
    } else {
        // A stored moment that cannot be read is no wait at all.
        engine::log::Warning("The wheel's last spin \"" + stringTime + "\" is not a moment: no wait");
        // A full wait back from now means the wait has just ended.
        oldTime = now - kWait;
    }
    newTime = now;
    KeepWaitFromFuture();
    nextTime = oldTime + kWait;
    stringNextTime = WheelTime::Format(nextTime);
}

// A last spin later than now (the clock was set back) counts from now, so the wait is
// never longer than 20 minutes of the clock as it now runs.
void SpinningWheelController::KeepWaitFromFuture() {
    if (newTime >= oldTime) return;
    // If the last spin reads 15:00 and the clock now says 14:00, the spin is moved to 14:00 and
    // the next is free at 14:20 instead of 15:20. It is stored too, so a restart does not bring
    // the later time back.
    oldTime = newTime;
    stringTime = WheelTime::Format(newTime);
    Constants::SetPrefsString(PrefKeys::PlayTime, stringTime);
    nextTime = oldTime + kWait;
    stringNextTime = WheelTime::Format(nextTime);
}

void SpinningWheelController::Start() {
    SetActive(dialogueBox, false);
    dayCheck();
    // A player who has not had the first spin is given one by FirstReset after 0.2 seconds.
    if (Constants::GetPref(PrefKeys::FirstSpin) == 0) {
        SetActive(spinBtn, true);
        Invoke(&SpinningWheelController::FirstReset, 0.2f);
    }
    // Comes after the block above and can hide the button again; FirstReset or LateUpdate then
    // shows it.
    if (GameConstants::GetSpinners() <= 0) SetActive(spinBtn, false);
}

void SpinningWheelController::Reset(bool first) {
    engine::PrefTransaction spinGiven;
    if (first) {
        Constants::SetPrefs(PrefKeys::FirstSpin, 1);
        engine::PlayerPrefs::Save();
    }
    // Relies on newTime, which dayCheck has set in Start before FirstReset can run. Moving the
    // last spin a whole wait back makes LateUpdate treat the wait as over.
    oldTime = newTime - kWait;
    Constants::SetPrefsString(PrefKeys::PlayTime, WheelTime::Format(oldTime));
    GameConstants::SetSpriner(1);
    SetActive(spinBtn, true);
}

void SpinningWheelController::FirstReset() { Reset(true); }
void SpinningWheelController::ResetTimer() { Reset(false); }
// The spin comes with the advert's reward (GaveRewardToUser), not with the tap.
void SpinningWheelController::WatchVideoAdsClicked() { RewardedRequest::Ask(kRewardKind); }
void SpinningWheelController::GaveRewardToUser() { ResetTimer(); }

void SpinningWheelController::LateUpdate() {
    const int spins = GameConstants::GetSpinners();
    if (spins <= 0) {
        // Shows freeAvailable as the previous frame left it, since this frame's value is settled
        // further down.
        if (RemaininSpins) RemaininSpins->text = freeAvailable ? "1" : "0";
    } else {
        if (RemaininSpins) RemaininSpins->text = std::to_string(spins);
        freeAvailable = true;
    }
    newTime = WheelTime::Now();
    KeepWaitFromFuture();
    // A spin in stock overrides the wait, so the countdown runs only with none left.
    if (newTime < oldTime + kWait && spins <= 0) {
        freeAvailable = false;
        if (countdownText) {
            const std::int64_t left = oldTime + kWait - newTime;
            char text[16];
            // For example, 754 seconds left read "12:34", and a full wait reads "20:00".
            std::snprintf(text, sizeof text, "%02d:%02d", static_cast<int>(left / 60), static_cast<int>(left % 60));
            countdownText->text = text;
            countdownText->gameObject().SetActive(!spinning_);
        }
        return;
    }
    if (countdownText) countdownText->gameObject().SetActive(false);
    if (spinBtn) {
        if (auto* image = spinBtn->GetComponent<engine::Image>()) image->color = engine::Color(1, 1, 1, 1);
        const auto& children = spinBtn->transform().children();
        if (!children.empty()) children.front()->gameObject().SetActive(false);
    }
    freeAvailable = true;
    // DistributeReward shows the watch button and hides the spin button after every turn. When
    // another spin is free, these lines swap them back on the next LateUpdate.
    SetShown(watchAdbtn, false);
    SetActive(spinBtn, true);
    BadgeFollowsWatchButton();
}

void SpinningWheelController::Spin() {
    // The spin used, its prize paid and its time stored, all kept or none.
    engine::PrefTransaction spin;
    // The stock may be 0 here: a spin earned by waiting takes nothing from it.
    if (GameConstants::GetSpinners() > 0) GameConstants::SetSpriner(-1);
    if (Bulbanimation) Bulbanimation->SetEnabled(true);
    if (!freeAvailable) return;
    if (backBtn) backBtn->SetInteractable(false);
    SetShown(watchAdbtn, false);
    BadgeFollowsWatchButton();
    engine::Button* spinButton = spinBtn ? spinBtn->GetComponent<engine::Button>() : nullptr;
    // Stays off until DistributeReward, so a second tap cannot start another turn meanwhile.
    if (spinButton) spinButton->SetInteractable(false);

    const int duration = engine::Random::Range(5, 10);
    const int turns = engine::Random::Range(10, 15);
    // DecideReward also fills segment, rewardType and reward, so it must come before the trace and
    // PayPrize. A drawn angle of 140 with 12 turns gives 140 + 4320 - 25 = 4435, which comes to
    // rest at 115 degrees.
    const float angle = static_cast<float>(DecideReward() + turns * 360 - kPointerOffset);
    engine::Trace::Event("wheel", {{"segment", segment}});
    PayPrize();
    spinning_ = true;
    if (spinningWheel) {
        // The callback holds a Ref and tests it, because the screen may be destroyed before the
        // turn ends.
        engine::Ref<SpinningWheelController> self(this);
        // From where it stopped last, so the turn does not jump first.
        float from = std::fmod(spinningWheel->transform().localEulerAngles().z, 360.0f);
        // fmod keeps the sign, so -90 is turned into 270, the same position within 0 to 360.
        if (from < 0) from += 360;
        spinningWheel->transform().SetLocalEulerAngles({0, 0, from});
        world()
            .Service<engine::TweenSystem>()
            .RotateLocal(*spinningWheel, {0, 0, angle}, static_cast<float>(duration), engine::RotateMode::FastBeyond360)
            .SetEase(engine::Ease::OutCirc)
            .OnComplete([self] {
                if (self) self->DistributeReward();
            });
    } else {
        // With no wheel to turn, the result is shown straight away.
        DistributeReward();
    }
    // Starts the new wait. dayCheck reads the time back into oldTime, and from then on LateUpdate
    // counts down unless spins are left.
    Constants::SetPrefsString(PrefKeys::PlayTime, WheelTime::Format(newTime));
    dayCheck();
}

// Takes the first prize whose limit is above the draw. A draw of 60 passes 15, 30 and 50 and stops
// at 75: segment 3, "1 x Key", with an angle from 185 to 230.
int SpinningWheelController::DecideReward() {
    const int r = engine::Random::Range(0, 100);
    const auto& prizes = Prizes();
    for (size_t i = 0; i < prizes.size(); ++i) {
        if (r >= prizes[i].toR) continue;
        segment = static_cast<int>(i);
        rewardType = prizes[i].rewardType;
        reward = prizes[i].reward;
        RewardName = prizes[i].rewardName;
        return engine::Random::Range(prizes[i].fromAngle, prizes[i].toAngle);
    }
    return 0;
}

// Paid as the spin is taken, so a game closed while the wheel turns keeps the prize.
void SpinningWheelController::PayPrize() {
    // Coins go through Coins::Credit and the other types to their own stored count; a type
    // PrizeKey does not know pays nothing.
    if (rewardType == "Coins")
        Coins::Credit(reward, "wheel");
    else if (const std::string_view key = PrizeKey(rewardType); !key.empty())
        GameConstants::AddPrize(key, reward);
}

std::string_view SpinningWheelController::PrizeKey(std::string_view type) {
    if (type == "Keys") return PrefKeys::UKeys;
    if (type == "Plane") return PrefKeys::UPlanes;
    if (type == "HoverBoard") return PrefKeys::UHoverBoards;
    return {};
}

// Pays nothing itself, as PayPrize has already done so. It gives back the controls Spin switched
// off and opens the box with the prize's picture and name.
void SpinningWheelController::DistributeReward() {
    spinning_ = false;
    if (Bulbanimation) {
        Bulbanimation->Rebind();
        Bulbanimation->SetEnabled(false);
    }
    if (backBtn) backBtn->SetInteractable(true);
    SetShown(watchAdbtn, true);
    SetActive(spinBtn, false);
    BadgeFollowsWatchButton();
    if (spinBtn)
        if (auto* button = spinBtn->GetComponent<engine::Button>()) button->SetInteractable(true);
    SetActive(dialogueBox, true);
    const int image = ImageOf(rewardType);
    if (rewardImage && image >= 0 && image < static_cast<int>(rewardImages.size()))
        rewardImage->sprite = rewardImages[static_cast<size_t>(image)];
    if (rewardText) rewardText->text = RewardName;
}

void SpinningWheelController::CloseDialogueBox() { SetActive(dialogueBox, false); }

// Spin disables the back button until DistributeReward, so a tap on it does not remove the screen
// in mid-turn.
void SpinningWheelController::BackBtn() { world().Destroy(gameObject()); }
