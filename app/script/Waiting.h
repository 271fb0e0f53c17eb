#pragma once
// The real-time (wall-clock) limit of a step that waits. Game time stands still while the
// game is frozen (a rating dialog, an unanswered revive, a pause: the time scale at 0), so
// a step waiting in game time alone could wait for ever; each also gives up after a limit
// of real time, and then says what the game was showing.
#include <chrono>
#include <optional>
#include <string>

#include "app/script/ScriptStep.h"

namespace engine {
class World;
}

namespace app::script {

// Real-time limits of the waiting steps, in seconds.
// until-screen, until-button, until-wheel-stops: their game time plus this.
inline constexpr double kRealTimeOverGameTime = 30;
// bat, drill, mini: a whole innings, drill or visit, played at a window's pace.
inline constexpr double kRealTimeToPlay = 1200;
// search, show-screen, hide-screen, and an advert being watched once it showed.
inline constexpr double kRealTimeForMenus = 60;

// `real-time-limit SECONDS`: every waiting step that begins after it gives up after
// SECONDS of real time instead of its own limit; 0 gives each step its own again. A new
// script begins with each step's own.
void SetRealTimeLimit(double seconds);

class RealTimeLimit {
public:
    // `own`: the step's limit unless real-time-limit says otherwise.
    explicit RealTimeLimit(double own) : own_(own) {}
    // The clock starts at the first call (with the game time then); true once the limit
    // has passed.
    bool Expired(const engine::World& world);
    double seconds() const { return limit_; }
    // The failure message of a step that gave up: what it waited for, how long in real
    // and game time, and what the game shows, e.g. "screen 19 did not show within 90 s
    // of real time (0 s of game time went by); the game shows ...".
    std::string GaveUp(const std::string& what, engine::World& world) const;

private:
    double own_;
    double limit_ = 0;
    double gameStart_ = 0;
    std::optional<std::chrono::steady_clock::time_point> start_;
};

// A step that waits up to SECONDS of game time for something (until-screen, until-button,
// until-wheel-stops), and gives up after SECONDS + kRealTimeOverGameTime of real time too.
class WaitWithin : public Step {
public:
    StepState Tick(engine::World& world, std::string& why) final;

protected:
    // What the failures say: `missed` with the real-time account ("screen 19 did not show"),
    // or `late` and the game time ("screen 19 did not show within" 60 s of game time).
    WaitWithin(double seconds, std::string missed, std::string late);
    // Done once what the step waits for is so, Failed (with `why`) once it cannot be,
    // Running while it may yet come. Both clocks are running by the first look.
    virtual StepState Look(engine::World& world, std::string& why) = 0;

private:
    double seconds_;
    std::string missed_;
    std::string late_;
    double startedAt_ = -1;
    RealTimeLimit realTime_;
};

// What the game shows now: the registry screens up, a rating dialog, a revive offer or an
// advert open, the scene, and the time scale, e.g. "the game shows screens 3 (level failed),
// 13 (in match); the rating dialog is open; scene Gameplay; the time scale is 0".
std::string WhatTheGameShows(engine::World& world);

// A number of seconds as a line shows it: "90", "2.5".
std::string SecondsText(double seconds);

}  // namespace app::script
