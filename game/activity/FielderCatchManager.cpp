#include "game/activity/FielderCatchManager.h"

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/activity/TimingBar.h"

FielderCatchManager::FielderCatchManager() { Expose("TapButtonPressed", &FielderCatchManager::TapButtonPressed); }

void FielderCatchManager::OnEnable() { timing_bar::Start(movingBar.get()); }

void FielderCatchManager::TapButtonPressed() {
    if (tapped_) return;  // one move for one catch
    tapped_ = true;
    movingBarvalue = timing_bar::Stop(movingBar.get(), movingPin.get());
    const float dx = ByZone(movingBarvalue, 3, -3, 0);
    if (target) target->transform().SetPosition(target->transform().position() + engine::Vec3(dx, 0, 0));
    // The catch prompt froze the game; the tap lets the ball fly on.
    engine::Time::SetTimeScale(1);
}
