#include "game/ui/UnsavedChangesNotice.h"

#include "engine/core/World.h"
#include "engine/save/PlayerPrefs.h"

void UnsavedChangesNotice::Update() {
    if (!banner) return;
    // Real time: the notice also comes and goes while the game is paused.
    const double now = world().clock().unscaledTime();
    if (!shown_ && !engine::PlayerPrefs::LostChange().empty()) {
        shown_ = true;
        hideAt_ = now + kShowSeconds;
        banner->SetActive(true);
    } else if (shown_ && banner->activeSelf() && now >= hideAt_) {
        banner->SetActive(false);
    }
}
