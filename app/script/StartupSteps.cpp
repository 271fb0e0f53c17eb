/*
 * Defines three script steps that act on or watch the game over several frames, and the parsers
 * that build them. A parser checks the whole line and hands the step finished values, so Tick
 * never has to deal with bad arguments. Each step notes the world's unscaled time on its first
 * Tick and measures from there, which means a wait begins when the step's turn comes and not when
 * the script is read. The steps hold no pointers between frames: the dialog, the house adverts and
 * the advert controller are looked up again on every Tick.
 */
#include "app/script/StartupSteps.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "app/script/ScriptStep.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/ads/AdController.h"
#include "game/startup/PrivacyDialogeManager.h"
#include "services/ads/HouseAds.h"

namespace app::script {
namespace {

// How long (real time) a step waits when its line gives no time.
constexpr double kDefaultWait = 30;
// How long `focus-away` keeps the focus away when its line gives no time.
constexpr double kDefaultAway = 1;

// Reads a whole word as a finite number of seconds, zero or more, or returns nothing. "2.5" gives
// 2.5, while "5s" fails because parsing stops at the "s".
std::optional<double> Seconds(const std::string& text) {
    // strtod sets errno on a range error but does not clear it on success, so an old value would
    // reject a good number.
    errno = 0;
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    // The empty check is needed because strtod leaves `end` on the terminator of an empty string,
    // which would otherwise read as 0. isfinite turns away "inf" and "nan", which strtod accepts.
    if (text.empty() || *end != '\0' || errno != 0 || !std::isfinite(value) || value < 0) return std::nullopt;
    return value;
}

// Waits for the consent dialog and answers it.
class Consent final : public Step {
public:
    explicit Consent(bool agree, double seconds) : agree_(agree), seconds_(seconds) {}
    StepState Tick(engine::World& world, std::string& why) override {
        const double now = world.clock().unscaledTime();
        // A negative value means not started yet. With a first Tick at 12 s and a limit of 30 s,
        // the step fails on the first Tick at or after 42 s.
        if (startedAt_ < 0) startedAt_ = now;
        PrivacyDialogeManager* dialog = world.FindObjectOfType<PrivacyDialogeManager>();
        // The object can exist while its panel is hidden, so the panel must be active in the
        // hierarchy before it is answered. This comes ahead of the time check, so even a limit of
        // 0 gets one look.
        if (dialog && dialog->PrivacyDialoge && dialog->PrivacyDialoge->activeInHierarchy()) {
            agree_ ? dialog->AgreeButtonClicked() : dialog->CrossButtonClicked();
            return StepState::Done;
        }
        if (now - startedAt_ < seconds_) return StepState::Running;
        why = "the consent dialog did not show within " + std::to_string(seconds_) + " s";
        return StepState::Failed;
    }

private:
    bool agree_;
    double seconds_;
    double startedAt_ = -1;
};

// The window loses the focus, and gets it back `seconds` (real time) later.
class FocusAway final : public Step {
public:
    explicit FocusAway(double seconds) : seconds_(seconds) {}
    StepState Tick(engine::World& world, std::string&) override {
        const double now = world.clock().unscaledTime();
        // The first Tick only pauses and returns, so the resume falls on a later Tick even when
        // `seconds_` is 0.
        if (awayAt_ < 0) {
            awayAt_ = now;
            world.ApplicationPause(true);
            return StepState::Running;
        }
        if (now - awayAt_ < seconds_) return StepState::Running;
        // Pairs with the pause of the first Tick; Done follows at once, so neither call is made
        // twice.
        world.ApplicationPause(false);
        return StepState::Done;
    }

private:
    double seconds_;
    double awayAt_ = -1;
};

// Waits for the standard banner or the medium rectangle to be up (or down).
class ExpectBanner final : public Step {
public:
    ExpectBanner(bool mrec, bool shown, double seconds) : mrec_(mrec), shown_(shown), seconds_(seconds) {}
    StepState Tick(engine::World& world, std::string& why) override {
        const double now = world.clock().unscaledTime();
        if (startedAt_ < 0) startedAt_ = now;
        services::HouseAds* house = services::HouseAds::Current();
        AdController* controller = AdController::instance.get();
        // Until both objects exist the state is unknown and the step goes on waiting, even for
        // `off`. If one never appears, the step fails at its limit.
        if (house && controller) {
            const std::string& unit = mrec_ ? controller->MRECBannerAdUnitId : controller->BannerAdUnitId;
            // The state is compared as it is now, not watched for a change: `off` succeeds on the
            // first Tick if the unit is not visible then, whether or not it was shown before.
            if (house->bannerVisible(unit) == shown_) return StepState::Done;
        }
        if (now - startedAt_ < seconds_) return StepState::Running;
        why = std::string(mrec_ ? "the medium rectangle" : "the banner") + " was not " + (shown_ ? "up" : "down") +
              " within " + std::to_string(seconds_) + " s";
        return StepState::Failed;
    }

private:
    bool mrec_;
    bool shown_;
    double seconds_;
    double startedAt_ = -1;
};

}  // namespace

void AddStartupSteps(StepRegistry& registry) {
    registry.Add("consent", "consent agree|decline [SECONDS]",
                 [](const StepArguments& args, std::string& error) -> std::unique_ptr<Step> {
                     // The default also stands in when the word count is wrong, so an empty
                     // `seconds` means just one thing: a time was given and could not be read.
                     // "consent agree 5" gives 5, "consent agree" gives 30.
                     const std::optional<double> seconds =
                         args.words.size() == 2 ? Seconds(args.words[1]) : std::optional(kDefaultWait);
                     // The count is tested before words[0] is read, as a line with no arguments
                     // has no first word.
                     if (args.words.empty() || args.words.size() > 2 || !seconds ||
                         (args.words[0] != "agree" && args.words[0] != "decline")) {
                         error = "consent needs agree or decline and, if given, seconds >= 0";
                         return nullptr;
                     }
                     return std::make_unique<Consent>(args.words[0] == "agree", *seconds);
                 });
    registry.Add("focus-away", "focus-away [SECONDS]",
                 [](const StepArguments& args, std::string& error) -> std::unique_ptr<Step> {
                     const std::optional<double> seconds =
                         args.words.size() == 1 ? Seconds(args.words[0]) : std::optional(kDefaultAway);
                     // With two or more words `seconds` holds the default, so the count test is
                     // what rejects "focus-away 2 3".
                     if (args.words.size() > 1 || !seconds) {
                         error = "focus-away takes at most one number of seconds >= 0";
                         return nullptr;
                     }
                     return std::make_unique<FocusAway>(*seconds);
                 });
    registry.Add("expect-banner", "expect-banner banner|mrec on|off [SECONDS]",
                 [](const StepArguments& args, std::string& error) -> std::unique_ptr<Step> {
                     const std::optional<double> seconds =
                         args.words.size() == 3 ? Seconds(args.words[2]) : std::optional(kDefaultWait);
                     // The tests short-circuit from the left: fewer than two words ends the check
                     // before words[0] and words[1] are touched.
                     if (args.words.size() < 2 || args.words.size() > 3 || !seconds ||
                         (args.words[0] != "banner" && args.words[0] != "mrec") ||
                         (args.words[1] != "on" && args.words[1] != "off")) {
                         error = "expect-banner needs banner or mrec, on or off and, if given, seconds >= 0";
                         return nullptr;
                     }
                     // After the checks one comparison settles each choice: "expect-banner mrec
                     // off 5" becomes (true, false, 5).
                     return std::make_unique<ExpectBanner>(args.words[0] == "mrec", args.words[1] == "on", *seconds);
                 });
}

}  // namespace app::script
