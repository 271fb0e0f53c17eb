/*
 * Enabling the drill starts the bar; the single tap then stops it, sends the bowler off and shifts
 * the aim before he delivers.
 */
#include "game/activity/KeeperCatchManager.h"

#include "engine/anim/Animator.h"
#include "engine/core/Transform.h"
#include "game/activity/TimingBar.h"

KeeperCatchManager::KeeperCatchManager() { Expose("TapButtonPressed", &KeeperCatchManager::TapButtonPressed); }

void KeeperCatchManager::OnEnable() { timing_bar::Start(movingBar.get()); }

void KeeperCatchManager::TapButtonPressed() {
    if (tapped_) return;  // one delivery a drill
    tapped_ = true;
    movingBarvalue = timing_bar::Stop(movingBar.get(), movingPin.get());
    if (bowler)
        if (auto* animator = bowler->GetComponent<engine::Animator>()) animator->SetTrigger("FastBowl");
    if (!target) return;
    const float dx = TargetShift(movingBarvalue);
    // The shift is added to the present position: from x = 1, a shift of -3 gives -2. A repeated
    // tap would add up, which tapped_ prevents.
    target->transform().SetPosition(target->transform().position() + engine::Vec3(dx, 0, 0));
}
