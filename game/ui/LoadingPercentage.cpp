/*
 * Turns a bar's fill into a caption and, at the first 100, starts the optional delayed scene load.
 */
#include "game/ui/LoadingPercentage.h"

#include <string>

#include "engine/core/World.h"

LoadingPercentage::LoadingPercentage() { Expose("LoadScene", &LoadingPercentage::LoadScene); }

void LoadingPercentage::OnEnable() {
    if (loadingIcon) loadingIcon->SetActive(false);
}

void LoadingPercentage::Update() {
    if (!fillingImage) return;
    // The cast cuts the fraction off, so 0.995 shows as 99% and 100 needs a full bar.
    calculate = static_cast<int>(fillingImage->fillAmount * 100);
    if (percentageText) percentageText->text = std::to_string(calculate) + "%";
    // Update runs each frame, so isLoaded keeps a full bar from queuing the load again.
    if (calculate >= 100 && !isLoaded) {
        isLoaded = true;
        if (!nextSceneName.empty()) Invoke("LoadScene", timeToLoad);
        if (loadingIcon) loadingIcon->SetActive(true);
    }
}

void LoadingPercentage::LoadScene() { world().scenes().LoadSceneAsync(nextSceneName); }
