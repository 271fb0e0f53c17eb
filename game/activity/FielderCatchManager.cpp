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
    float dx = 0;
    switch (ZoneOf(movingBarvalue)) {
        case BarZone::A:
            dx = 3;
            break;
        case BarZone::B:
            dx = -3;
            break;
        case BarZone::C:
            break;
    }
    if (target) target->transform().SetPosition(target->transform().position() + engine::Vec3(dx, 0, 0));
    // The catch prompt froze the game; the tap lets the ball fly on.
    engine::Time::SetTimeScale(1);
}
