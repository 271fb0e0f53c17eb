// Steps for the coin economy's screens: show a registry screen, open the prize wheel,
// wait for its turn to end, move its clock on, and check whether it may spin.
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/script/ScriptStep.h"
#include "app/script/Waiting.h"
#include "engine/core/World.h"
#include "game/core/ScreenIds.h"
#include "game/economy/MenuHandler.h"
#include "game/economy/SpinningWheelController.h"
#include "game/economy/WheelTime.h"

namespace app::script {
namespace {

// How long (game time) until-wheel-stops waits when the line gives no time.
constexpr double kDefaultTurnWait = 15;

// The whole text must be one finite number, so "15m", "inf" and an empty text are refused.
// Negative numbers pass, since clock-forward takes them; until-wheel-stops checks the sign itself.
std::optional<double> Number(const std::string& text) {
    // strtod does not clear errno, so an old error would otherwise spoil a good number.
    errno = 0;
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    if (text.empty() || *end != '\0' || errno != 0 || !std::isfinite(value)) return std::nullopt;
    return value;
}

// Runs `act` once; it says why it failed, or nothing.
class Once final : public Step {
public:
    // The action runs when the step is ticked, not when the line is parsed, so it sees the game as
    // it is when the script gets there.
    explicit Once(std::function<std::string()> act) : act_(std::move(act)) {}
    StepState Tick(engine::World&, std::string& why) override {
        // An empty text is the only sign of success, so an action that fails must return some
        // words.
        why = act_();
        return why.empty() ? StepState::Done : StepState::Failed;
    }

private:
    std::function<std::string()> act_;
};

// Only watches for a wheel at rest. One that has not begun to turn also counts, so a line reached
// before the spin starts is done at once.
class UntilWheelStops final : public WaitWithin {
public:
    explicit UntilWheelStops(double seconds)
        : WaitWithin(seconds, "the wheel did not stop turning", "the wheel was still turning after") {}

private:
    StepState Look(engine::World&, std::string& why) override {
        SpinningWheelController* wheel = SpinningWheelController::instance.get();
        // Without a wheel there is nothing to wait for, so the step fails at once instead of using
        // up its time.
        if (!wheel) {
            why = "the prize wheel is not open";
            return StepState::Failed;
        }
        return wheel->spinning() ? StepState::Running : StepState::Done;
    }
};

std::string OpenWheel() {
    if (!MenuHandler::instance) return "there is no menu to open the wheel from";
    return MenuHandler::instance->OpenSpinWheel_Listner() ? "" : "the wheel's template is missing";
}

// freeAvailable is static and can be read with no wheel open, so the instance check comes first to
// keep the step from judging a wheel that is not there. Asking for ready while it is false gives
// "the wheel may not spin yet".
std::string ExpectWheel(bool available) {
    if (!SpinningWheelController::instance) return "the prize wheel is not open";
    if (SpinningWheelController::freeAvailable == available) return {};
    return available ? "the wheel may not spin yet" : "the wheel may spin";
}

// `name` is kept as a bare pointer inside the parser, so it must outlive the registry's use of it;
// a string literal does.
StepParser NoArguments(const char* name, std::function<std::string()> act) {
    return [name, act](const StepArguments& args, std::string& error) -> std::unique_ptr<Step> {
        if (!args.words.empty()) {
            error = std::string(name) + " takes nothing after it";
            return nullptr;
        }
        return std::make_unique<Once>(act);
    };
}

}  // namespace

void AddItemSteps(StepRegistry& registry) {
    registry.Add("open-wheel", "open-wheel", NoArguments("open-wheel", OpenWheel));
    registry.Add("until-wheel-stops", "until-wheel-stops [SECONDS]",
                 [](const StepArguments& args, std::string& error) -> std::unique_ptr<Step> {
                     std::optional<double> seconds = kDefaultTurnWait;
                     // A word that cannot be read empties the value and is refused below, so a
                     // typing error does not fall back to the default time.
                     if (args.words.size() == 1) seconds = Number(args.words[0]);
                     if (args.words.size() > 1 || !seconds || *seconds < 0) {
                         error = "until-wheel-stops takes at most one number of seconds >= 0";
                         return nullptr;
                     }
                     return std::make_unique<UntilWheelStops>(*seconds);
                 });
    registry.Add("expect-wheel", "expect-wheel ready|waiting",
                 [](const StepArguments& args, std::string& error) -> std::unique_ptr<Step> {
                     if (args.words.size() != 1 || (args.words[0] != "ready" && args.words[0] != "waiting")) {
                         error = "expect-wheel takes ready or waiting";
                         return nullptr;
                     }
                     const bool ready = args.words[0] == "ready";
                     // `ready` is captured by value because the action runs after this parser has
                     // returned.
                     return std::make_unique<Once>([ready] { return ExpectWheel(ready); });
                 });
    registry.Add("clock-forward", "clock-forward MINUTES",
                 [](const StepArguments& args, std::string& error) -> std::unique_ptr<Step> {
                     const auto minutes = args.words.size() == 1 ? Number(args.words[0]) : std::nullopt;
                     // The limit applies in both directions and keeps the result within 60,000,000
                     // seconds, far inside what the rounding and the 64-bit count can hold.
                     if (!minutes || std::abs(*minutes) > 1e6) {
                         error = "clock-forward takes one number of minutes (negative sets the clock back)";
                         return nullptr;
                     }
                     // Rounds to whole seconds: 1.5 minutes gives 90, and 0.01 minutes is 0.6
                     // seconds and gives 1.
                     const auto seconds = static_cast<std::int64_t>(std::llround(*minutes * 60));
                     return std::make_unique<Once>([seconds] {
                         // Shifts add up and outlast the step: 10 minutes forward and then -4
                         // leaves the clock 360 seconds ahead of where it was.
                         WheelTime::shiftSeconds += seconds;
                         return std::string();
                     });
                 });
}

}  // namespace app::script
