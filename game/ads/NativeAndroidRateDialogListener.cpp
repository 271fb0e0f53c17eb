/*
 * Runs the rating dialog, with game time stopped while it is open. Start() saves the time scale
 * and freezes it, a star click chooses the rating and unlocks the rate button, and both buttons
 * end in laterBtnClicked(), which restores the time and destroys the dialog. The frozen_ flag
 * makes sure the saved scale is put back only once.
 */
#include "game/ads/NativeAndroidRateDialogListener.h"

#include <cerrno>
#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/ads/AdController.h"
#include "game/ads/InappReviewManager.h"

NativeAndroidRateDialogListener::NativeAndroidRateDialogListener() {
    Expose("rateInStoreClicked", &NativeAndroidRateDialogListener::rateInStoreClicked);
    Expose("laterBtnClicked", &NativeAndroidRateDialogListener::laterBtnClicked);
}

void NativeAndroidRateDialogListener::Awake() { open = this; }

void NativeAndroidRateDialogListener::Start() {
    // Saved before the scale is set to 0, otherwise closing the dialog would restore a stopped
    // game.
    timeScaleBefore_ = engine::Time::timeScale();
    frozen_ = true;
    engine::Time::SetTimeScale(0);
    if (rateButton) rateButton->SetInteractable(false);
    if (title) title->text = "Enjoying " + productName;
}

void NativeAndroidRateDialogListener::OnDestroy() {
    // A newer dialog may have taken over this reference in its Awake(), and must keep it.
    if (open.get() == this) open.reset();
    // Closed some other way (a scene change): the game behind still gets its time back.
    if (frozen_ && !world().unloading()) engine::Time::SetTimeScale(timeScaleBefore_);
    frozen_ = false;
}

void NativeAndroidRateDialogListener::starsClicked(engine::GameObject& star) {
    errno = 0;
    char* end = nullptr;
    const long value = std::strtol(star.name().c_str(), &end, 10);
    // The name must be a whole number: "3" passes, "3a" stops at the letter. An empty name would
    // pass the end check, so it is tested separately, and errno, cleared above, catches values too
    // large for a long.
    if (star.name().empty() || *end != '\0' || errno != 0) {
        engine::log::Error("A rating star is named \"" + star.name() + "\", not by its index");
        return;
    }
    index = static_cast<int>(value);
    for (size_t i = 0; i < stars.size(); ++i) {
        if (!stars[i]) continue;
        // The index counts from zero, so index 3 lights stars 0 to 3, four in all.
        const bool lit = static_cast<int>(i) <= index;
        stars[i]->sprite = lit ? activeStar : passiveStar;
        stars[i]->color = lit ? activeColor : passiveColor;
    }
    if (rateButton) rateButton->SetInteractable(true);
    if (index >= kFinalPanelStars && finalPanel) finalPanel->SetActive(true);
}

void NativeAndroidRateDialogListener::rateInStoreClicked() {
    if (index >= kFinalPanelStars) {
        // The player counts as having rated once the review flow is obtained.
        if (AdController::instance && AdController::instance->iapInstance)
            AdController::instance->iapInstance->requireRate();
    }
    laterBtnClicked();
}

void NativeAndroidRateDialogListener::laterBtnClicked() {
    if (frozen_) engine::Time::SetTimeScale(timeScaleBefore_);
    // Cleared before the destruction so that OnDestroy() does not set the time scale a second
    // time.
    frozen_ = false;
    world().Destroy(gameObject());
}
