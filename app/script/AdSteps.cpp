// The player's choice on a showing house advert (watch it through, or close it), and the
// rating prompt.
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "app/script/ScriptStep.h"
#include "app/script/Waiting.h"
#include "engine/core/World.h"
#include "game/ads/AdController.h"
#include "services/ads/HouseAds.h"

namespace app::script {
namespace {

// How long (real time) a step waits for an advert to show when the line gives no time.
constexpr double kDefaultAdvertWait = 30;

// Watch holds the advert open until it counts as watched; Close ends it on the first tick that
// sees it.
enum class Choice { Watch, Close };

class AdvertStep final : public Step {
public:
    AdvertStep(Choice choice, double seconds) : choice_(choice), seconds_(seconds) {}
    // SECONDS is the real-time limit for the advert to show; once it has, the watching has
    // a limit of its own.
    StepState Tick(engine::World& world, std::string& why) override {
        services::HouseAds* ads = services::HouseAds::Current();
        const double now = world.clock().unscaledTime();
        if (startedAt_ < 0) startedAt_ = now;
        const bool showing = ads && ads->showing();
        if (!seen_) {
            if (showing) {
                seen_ = true;
            } else if (now - startedAt_ >= seconds_) {
                why = "no advert showed within " + std::to_string(seconds_) + " s";
                return StepState::Failed;
            } else {
                return StepState::Running;
            }
        }
        if (!showing) return StepState::Done;
        if (watching_.Expired(world)) {
            why = watching_.GaveUp("the advert did not close", world);
            return StepState::Failed;
        }
        // Watching to the end means to the reward point on a rewarded advert.
        const bool rewardedKind = ads->showingKind() == "rewarded" || ads->showingKind() == "rewarded_interstitial";
        const bool watched = rewardedKind ? ads->rewardEarned() : ads->closable();
        if (choice_ == Choice::Close || watched) ads->Close();
        return StepState::Running;
    }

private:
    Choice choice_;
    double seconds_;
    double startedAt_ = -1;
    bool seen_ = false;
    RealTimeLimit watching_{kRealTimeForMenus};
};

// Asks for a rating as the result screens do; no advert controller: the step fails.
class RatePrompt final : public Step {
public:
    StepState Tick(engine::World&, std::string& why) override {
        if (!AdController::instance) {
            why = "there is no advert controller to ask for a rating";
            return StepState::Failed;
        }
        // The step is done as soon as this call returns; it does not wait for an answer to the
        // prompt.
        AdController::instance->PromptRateMenu(false);
        return StepState::Done;
    }
};

// Makes the line parser shared by both advert steps. The returned function keeps the name pointer,
// not a copy, so name must outlive it; the string literals passed below do.
StepParser Parser(Choice choice, const char* name) {
    return [choice, name](const StepArguments& args, std::string& error) -> std::unique_ptr<Step> {
        std::optional<double> seconds = kDefaultAdvertWait;
        if (args.words.size() == 1) {
            errno = 0;
            char* end = nullptr;
            const double value = std::strtod(args.words[0].c_str(), &end);
            // The whole word must be a number: "5s" leaves text at end, "1e999" sets errno, and
            // "inf" fails the finite test. An empty optional then leads to the error below, while
            // a line with no word keeps the default.
            seconds = (*end == '\0' && errno == 0 && std::isfinite(value) && value >= 0) ? std::optional(value)
                                                                                         : std::nullopt;
        }
        if (args.words.size() > 1 || !seconds) {
            error = std::string(name) + " takes at most one number of seconds >= 0";
            return nullptr;
        }
        return std::make_unique<AdvertStep>(choice, *seconds);
    };
}

}  // namespace

void AddAdvertSteps(StepRegistry& registry) {
    registry.Add("ad-watch", "ad-watch [SECONDS]", Parser(Choice::Watch, "ad-watch"));
    registry.Add("ad-close", "ad-close [SECONDS]", Parser(Choice::Close, "ad-close"));
    registry.Add("rate-prompt", "rate-prompt",
                 [](const StepArguments& args, std::string& error) -> std::unique_ptr<Step> {
                     if (!args.words.empty()) {
                         error = "rate-prompt takes nothing after it";
                         return nullptr;
                     }
                     return std::make_unique<RatePrompt>();
                 });
}

}  // namespace app::script
