#include "app/DrillBot.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <string>

#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Screen.h"
#include "game/activity/ActivityManager.h"
#include "game/activity/FielderCatchManager.h"
#include "game/activity/GamePlayManager.h"
#include "game/activity/KeeperCatchManager.h"
#include "game/activity/MovingBarManager.h"
#include "game/activity/MultiplayerBall.h"
#include "game/activity/RunningJoystick.h"
#include "scenes/activity/ActivityTuning.h"

namespace app {
namespace {

namespace tuning = scenes::activity;

// A standard normal draw from the game's random source.
float Normal() {
    const float u1 = std::max(engine::Random::Value(), 1e-6f);
    const float u2 = engine::Random::Value();
    return std::sqrt(-2.0f * std::log(u1)) * std::cos(6.2831853f * u2);
}

// The TAP button of a timing bar's panel, when the panel is up.
engine::Button* TapButton(engine::GameObject& panel) {
    if (!panel.activeInHierarchy()) return nullptr;
    engine::Transform* tap = panel.transform().Find("TapHolder/TapButton");
    return tap ? tap->gameObject().GetComponent<engine::Button>() : nullptr;
}

constexpr float kTapWindow = 0.06f;  // how near the bar value must be to the aim to tap
}  // namespace

float DrillBot::Noise(float spread) const { return Normal() * spread * (1 - skill); }

void DrillBot::Begin() {
    begun_ = true;
    endedAtStart_ = ActivityManager::drillsEnded;
    countAtStart_ = ActivityManager::activityCount;
    runOffset_ = Noise(2.5f);
    tapError_ = {Noise(90), Noise(60)};
}

void DrillBot::LateUpdate() {
    ActivityManager* activities = ActivityManager::instance.get();
    if (finished_ || !activities) return;
    if (!begun_) Begin();
    if (!verdictSeen_ && ActivityManager::drillsEnded > endedAtStart_) {
        verdictSeen_ = true;
        scenesAtVerdict_ = ActivityManager::scenesStarted;
    }
    if (verdictSeen_) {
        if (ActivityManager::scenesStarted > scenesAtVerdict_) {
            finished_ = true;
            won_ = ActivityManager::activityCount > countAtStart_;
        }
        return;
    }
    engine::GameObject* drill = activities->CurrentActivity();
    if (!drill) {
        finished_ = won_ = true;  // every drill is done
        return;
    }
    const std::string& name = drill->name();
    if (name == tuning::kRunning || name == tuning::kPickUp) {
        Run(name == tuning::kRunning ? engine::Vec3(tuning::kLaneStart.x, 0, tuning::kFinishZ + 1) : tuning::kPickBall);
    } else if (name == tuning::kBowling) {
        Aim();
    } else {
        TimeTheBar();
    }
}

// Heads for the next coin still ahead of him, then for `goal`.
void DrillBot::Run(const engine::Vec3& goal) {
    GamePlayManager* ui = GamePlayManager::instance.get();
    if (!ui || !ui->joystick || !ui->joystickPlayer) return;
    auto* stick = ui->joystick->GetComponent<RunningJoystick>();
    if (!stick || !ui->joystick->activeInHierarchy()) return;
    const engine::Vec3 at = ui->joystickPlayer->transform().position();
    engine::Vec3 next = goal;
    for (engine::GameObject* coin : world().FindGameObjectsWithTag("Coins")) {
        const engine::Vec3 c = coin->transform().position();
        if (c.z > at.z + 0.2f && c.z < next.z) next = c;
    }
    next.x += runOffset_;
    const engine::Vec2 way{next.x - at.x, next.z - at.z};
    // Once there (off the mark, if its aim was off) it runs straight on until something ends the drill.
    if (next.z == goal.z && glm::length(way) < 0.5f) reachedGoal_ = true;  // a coin on the way does not count
    if (!reachedGoal_) heading_ = glm::normalize(way);
    stick->Deflect(heading_);
}

void DrillBot::TimeTheBar() {
    ActivityManager& activities = *ActivityManager::instance;
    engine::GameObject* panel = nullptr;
    engine::GameObject* pin = nullptr;
    BarZone zone = BarZone::B;
    if (MovingBarManager* m = activities._movingBarManager.get(); m && m->isActiveAndEnabled()) {
        panel = &m->gameObject(), pin = m->movingPin.get(), zone = tuning::kThrowingZone;
    } else if (KeeperCatchManager* k = activities._keeperCatchManager.get(); k && k->isActiveAndEnabled()) {
        panel = &k->gameObject(), pin = k->movingPin.get(), zone = tuning::kKeepingZone;
    } else if (FielderCatchManager* f = activities._fielderCatchManager.get(); f && f->isActiveAndEnabled()) {
        panel = &f->gameObject(), pin = f->movingPin.get(), zone = tuning::kCatchingZone;
    }
    if (!panel || !pin) return;
    // A value the pin passes, so the tap always comes.
    if (barAim_ == 0)
        barAim_ =
            std::clamp(ZoneCentre(zone) + Noise(1.0f), tuning::kBarLow + kTapWindow, tuning::kBarHigh - kTapWindow);
    engine::Button* tap = TapButton(*panel);
    if (tap && std::abs(pin->transform().localScale().x - barAim_) < kTapWindow) tap->Click();
}

// Once the run-up waits for the aim, taps where the stumps are (off by its error).
void DrillBot::Aim() {
    if (aimed_) return;
    auto* surface = world().FindObjectOfType<MultiplayerBall>();
    if (!surface || !surface->swipingTutorialImage || !surface->swipingTutorialImage->activeInHierarchy()) return;
    const engine::Camera* camera = engine::Camera::Active(world());
    if (!camera) return;
    const engine::Vec3 stumps{0, 0.4f, tuning::kFarWicketZ};
    const engine::Vec3 pixel = camera->WorldToScreenPoint(stumps, static_cast<float>(engine::Screen::width()),
                                                          static_cast<float>(engine::Screen::height()));
    engine::PointerEventData press;
    press.position = engine::Screen::FromWindow({pixel.x, pixel.y}) + tapError_;
    // However far off, its tap stays on the field, where a tap is counted.
    const float lowest = MultiplayerBall::kLowestCountedPercent / 100 * static_cast<float>(engine::Screen::height());
    press.position.y = std::max(press.position.y, lowest + 1);
    surface->OnPointerDown(press);
    surface->OnPointerUp(press);
    aimed_ = true;
}

}  // namespace app
