/*
 * Puts time limits on script steps and describes the game's state when one runs out. A waiting
 * step has two clocks: game time, which WaitWithin compares with the step's own seconds, and real
 * time, which RealTimeLimit measures so that a frozen game cannot hold the script forever. Expired
 * has to be called before GaveUp, since it records the start and the limit that the message
 * quotes. The real-time-limit step at the end changes a shared value that limits pick up when they
 * start.
 */
#include "app/script/Waiting.h"

#include <array>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include "app/script/ScriptStep.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "game/ads/NativeAndroidRateDialogListener.h"
#include "game/core/ScreenIds.h"
#include "game/ui/MenuManager.h"
#include "game/ui/ScreenManager.h"
#include "services/ads/HouseAds.h"

namespace app::script {
namespace {

// Read by a RealTimeLimit only at its first Expired call, so a change leaves waits already begun
// alone.
double gLimit = 0;  // set by real-time-limit; 0: each step's own

// The registry's screens by id, as a message names them.
constexpr std::array<const char*, ScreenId::kCount> kScreenNames = {"main menu",
                                                                    "customization",
                                                                    "challenges",
                                                                    "level failed",
                                                                    "pause",
                                                                    "challenge success",
                                                                    "loading",
                                                                    "single wicket result",
                                                                    "store",
                                                                    "settings",
                                                                    "match selection",
                                                                    "single wicket",
                                                                    "start-up",
                                                                    "in match",
                                                                    "beat-your-best result",
                                                                    "five overs success",
                                                                    "objective",
                                                                    "unused",
                                                                    "insufficient coins",
                                                                    "world rank",
                                                                    "challenges popup",
                                                                    "multiplayer popup",
                                                                    "opponent search",
                                                                    "level grid",
                                                                    "remove adverts",
                                                                    "over completed",
                                                                    "innings summary",
                                                                    "statistics"};

bool ReviveOffered(engine::World& world) {
    for (engine::Button* button : world.FindObjectsOfType<engine::Button>())
        if (button->name() == "ReviveButton" && button->IsInteractable()) return true;
    return false;
}

}  // namespace

// Zero, a negative number and NaN all switch the override off, as none of them is greater than 0.
void SetRealTimeLimit(double seconds) { gLimit = seconds > 0 ? seconds : 0; }

bool RealTimeLimit::Expired(const engine::World& world) {
    const auto now = std::chrono::steady_clock::now();
    // The clock starts at the first call, not at construction: steps are built while the script is
    // read, and would otherwise be charged for the time the lines ahead of them take.
    if (!start_) {
        start_ = now;
        gameStart_ = world.clock().time();
        // With an override of 30 and an own limit of 60 the wait ends after 30 s; with an override
        // of 0 it keeps the 60.
        limit_ = gLimit > 0 ? gLimit : own_;
    }
    return std::chrono::duration<double>(now - *start_).count() >= limit_;
}

std::string RealTimeLimit::GaveUp(const std::string& what, engine::World& world) const {
    return what + " within " + SecondsText(limit_) + " s of real time (" +
           SecondsText(world.clock().time() - gameStart_) + " s of game time went by); " + WhatTheGameShows(world);
}

// The real-time limit is the game-time one plus a margin, so a longer wait gets a longer real-time
// allowance too. An override set by the script replaces the whole sum.
WaitWithin::WaitWithin(double seconds, std::string missed, std::string late)
    : seconds_(seconds),
      missed_(std::move(missed)),
      late_(std::move(late)),
      realTime_(seconds + kRealTimeOverGameTime) {}

StepState WaitWithin::Tick(engine::World& world, std::string& why) {
    // Game time: it stands still while the game is frozen, which the real-time limit covers.
    const double now = world.clock().time();
    if (startedAt_ < 0) startedAt_ = now;
    // Asked before Look so that the real-time clock starts on the first tick, but acted on after
    // it: a condition met on the very frame the limit runs out still counts.
    const bool outOfRealTime = realTime_.Expired(world);
    if (const StepState looked = Look(world, why); looked != StepState::Running) return looked;
    if (outOfRealTime) {
        why = realTime_.GaveUp(missed_, world);
        return StepState::Failed;
    }
    if (now - startedAt_ < seconds_) return StepState::Running;
    why = late_ + " " + std::to_string(seconds_) + " s of game time";
    return StepState::Failed;
}

// The screens, the scene and the time scale always get a part, even if only to say that there is
// none; the other parts appear only when they apply.
std::string WhatTheGameShows(engine::World& world) {
    std::vector<std::string> parts;
    std::string screens;
    if (const ScreenManager* registry = MenuManager::Screens()) {
        for (int id = 0; id < ScreenId::kCount; ++id) {
            const engine::GameObject* screen = registry->GetScreenStatus(id);
            if (!screen || !screen->activeInHierarchy()) continue;
            screens +=
                (screens.empty() ? "" : ", ") + std::to_string(id) + " (" + kScreenNames[static_cast<size_t>(id)] + ")";
        }
    }
    // Entries are joined by commas and no screen name holds one, so a comma means a plural: "the
    // game shows screens 13 (in match), 16 (objective)".
    parts.push_back(screens.empty() ? "the game shows no registry screen"
                                    : "the game shows screen" +
                                          std::string(screens.find(',') != std::string::npos ? "s " : " ") + screens);
    if (NativeAndroidRateDialogListener::open) parts.push_back("the rating dialog is open");
    if (ReviveOffered(world)) parts.push_back("the revive is offered (ReviveButton)");
    if (const services::HouseAds* ads = services::HouseAds::Current(); ads && ads->showing())
        parts.push_back("a full-screen advert (" + ads->showingKind() + ") is showing");
    const std::string& scene = world.scenes().activeSceneName();
    parts.push_back(scene.empty() ? "no scene is up" : "scene " + scene);
    if (world.scenes().loadPending()) parts.push_back("a scene is loading");
    parts.push_back("the time scale is " + SecondsText(world.clock().timeScale()));
    if (world.clock().held()) parts.push_back("game time is held");
    std::string text;
    for (const std::string& part : parts) text += (text.empty() ? "" : "; ") + part;
    return text;
}

std::string SecondsText(double seconds) {
    char text[32];
    // Rounds to tenths, then %.6g drops trailing zeros: 12.34 gives "12.3" and 2.0 gives "2". A
    // time scale of 0.04 therefore reads as "0".
    std::snprintf(text, sizeof text, "%.6g", std::round(seconds * 10) / 10);
    return text;
}

}  // namespace app::script

namespace app::script {
namespace {

// The limit changes when the step's turn comes, not while the script is read, so lines before it
// keep the limit they had.
class SetLimit final : public Step {
public:
    explicit SetLimit(double seconds) : seconds_(seconds) {}
    StepState Tick(engine::World&, std::string&) override {
        SetRealTimeLimit(seconds_);
        return StepState::Done;
    }

private:
    double seconds_;
};

}  // namespace

void AddRealTimeLimitStep(StepRegistry& registry) {
    registry.Add("real-time-limit", "real-time-limit SECONDS",
                 [](const StepArguments& args, std::string& error) -> std::unique_ptr<Step> {
                     char* end = nullptr;
                     const std::string text = args.words.size() == 1 ? args.words[0] : std::string();
                     // strtod sets errno on a range error but never clears it, so an old value
                     // would reject a good number.
                     errno = 0;
                     const double seconds = std::strtod(text.c_str(), &end);
                     // `30s` is refused because `end` stops at the 's'. An empty text, which also
                     // stands for a wrong word count, leaves `end` at the terminator and so needs
                     // its own test.
                     if (text.empty() || *end != '\0' || errno != 0 || !std::isfinite(seconds) || seconds < 0) {
                         error = "real-time-limit needs a number of seconds >= 0 (0: each step's own limit)";
                         return nullptr;
                     }
                     return std::make_unique<SetLimit>(seconds);
                 });
}

}  // namespace app::script
