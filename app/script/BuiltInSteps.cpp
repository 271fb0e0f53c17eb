// The steps every script can use.
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>

#include "app/BattingBot.h"
#include "app/script/PlayStep.h"
#include "app/script/ScriptStep.h"
#include "app/script/Waiting.h"
#include "engine/core/KeyNames.h"
#include "engine/core/World.h"
#include "engine/platform/Input.h"
#include "engine/save/PlayerPrefs.h"
#include "engine/save/SavedPrefFile.h"
#include "engine/save/SqlitePrefStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/ScreenIds.h"
#include "game/gameplay/MatchView.h"
#include "game/ui/MenuManager.h"
#include "game/ui/ScreenManager.h"

namespace app::script {
namespace {

// until-screen waits this long (game time) when the line gives no time.
constexpr double kDefaultScreenWait = 60;

// A missing menu root or a screen with no object counts as not showing, so a caller that polls
// goes on waiting instead of failing.
bool Showing(int screen) {
    const ScreenManager* screens = MenuManager::Screens();
    const engine::GameObject* object = screens ? screens->GetScreenStatus(screen) : nullptr;
    return object && object->activeInHierarchy();
}

// Accepts the text only if all of it is one finite number: "12s" leaves `end` on the s, "1e999"
// sets errno, and "nan" parses but is not finite. Negative numbers pass, so callers that need
// seconds >= 0 check the sign themselves.
std::optional<double> Number(const std::string& text) {
    // strtod sets errno on overflow but never clears it, so a value left by an earlier call would
    // make a good number look bad.
    errno = 0;
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    if (text.empty() || *end != '\0' || errno != 0 || !std::isfinite(value)) return std::nullopt;
    return value;
}

// Reads base 10 only, so "010" is 10, while "0x10" and "5.0" are refused because characters are
// left over.
std::optional<long> WholeNumber(const std::string& text) {
    errno = 0;
    char* end = nullptr;
    const long value = std::strtol(text.c_str(), &end, 10);
    if (text.empty() || *end != '\0' || errno != 0) return std::nullopt;
    return value;
}

// --- click NAME ---

bool Labelled(const engine::GameObject& object, const std::string& label) {
    // The match is exact, so case and blanks count.
    for (const engine::Text* text : object.GetComponentsInChildren<engine::Text>())
        if (text->text == label) return true;
    return false;
}

// Looks for the button once and does not wait for it. A button that is not there on the first tick
// fails the step, so a script that must wait needs until-button before it.
class Click final : public Step {
public:
    explicit Click(std::string name) : name_(std::move(name)) {}
    StepState Tick(engine::World& world, std::string& why) override {
        engine::Button* pressed = nullptr;
        // A name with a slash is tried as a path first. If that gives no button, the loop below
        // still compares the whole text with names and labels, so a label such as "On/Off" can be
        // clicked.
        if (engine::GameObject* byPath = name_.find('/') != std::string::npos ? world.Find(name_) : nullptr)
            pressed = byPath->GetComponent<engine::Button>();
        for (engine::Button* button : world.FindObjectsOfType<engine::Button>()) {
            // A button found by path wins over the search. Otherwise the first match ends it, so
            // of two buttons with the same label only the first one listed is pressed.
            if (pressed) break;
            if (button->IsInteractable() && (button->name() == name_ || Labelled(button->gameObject(), name_)))
                pressed = button;
        }
        // A button found by path has not been checked with IsInteractable, so the result of Click
        // decides. A refused click gives the same message as a button that was not found.
        if (pressed && pressed->Click()) return StepState::Done;
        why = "no active button is named or labelled \"" + name_ + "\"";
        return StepState::Failed;
    }

private:
    std::string name_;
};

// --- until-screen N [SECONDS] ---

class UntilScreen final : public WaitWithin {
public:
    UntilScreen(int screen, double seconds)
        : WaitWithin(seconds, "screen " + std::to_string(screen) + " did not show",
                     "screen " + std::to_string(screen) + " did not show within"),
          screen_(screen) {}

private:
    // Running only means "not yet"; the time limit and its messages were handed to WaitWithin in
    // the constructor.
    StepState Look(engine::World&, std::string&) override {
        return Showing(screen_) ? StepState::Done : StepState::Running;
    }

    int screen_;
};

// --- wait SECONDS (real frame time, so it also passes while the game is frozen) ---

class Wait final : public Step {
public:
    explicit Wait(double seconds) : seconds_(seconds) {}
    StepState Tick(engine::World& world, std::string&) override {
        const double now = world.clock().unscaledTime();
        // The count begins at the first tick, not when the step is built, and -1 marks that it has
        // not begun. With a first tick at 12.0, "wait 2.5" ends on the first frame at 14.5 or
        // later, and "wait 0" ends at once.
        if (startedAt_ < 0) startedAt_ = now;
        return now - startedAt_ >= seconds_ ? StepState::Done : StepState::Running;
    }

private:
    double seconds_;
    double startedAt_ = -1;
};

// --- bat SKILL ---

class Bat final : public PlayStep<BattingBot> {
public:
    explicit Bat(float skill)
        : PlayStep(skill,
                   {"Script Batting Bot", true, "the batting scene did not come up", "the innings was not decided"}) {}

private:
    // Its start may open the objective screen, whose OK then begins the bowling.
    bool SceneUp(engine::World& world) const override { return MatchView(world).Up(); }
    // Sets the bot up from the match in the scene, so it needs that scene to be up. The bot is
    // told to wait for the objective screen only if that screen is showing at this moment.
    void Ready(BattingBot& bot) override {
        bot.balls = MatchView(bot.world()).BallsInInnings();
        bot.quitWhenOver = false;
        bot.waitForObjective = Showing(ScreenId::kObjective);
    }
    bool Over(const BattingBot& bot) const override { return bot.over(); }
};

// --- key NAME: down for one frame, up the next ---

class PressKey final : public Step {
public:
    explicit PressKey(engine::Key key) : key_(key) {}
    StepState Tick(engine::World&, std::string&) override {
        // This step runs before the game's components each frame, so they see the
        // press and the release as a player's.
        engine::Input::BeginFrame();
        // The first tick presses, the second releases and the third finishes. Ending a tick after
        // the release gives the game a frame in which to see the key come up before the next step
        // starts.
        switch (frame_++) {
            case 0:
                engine::Input::SetKey(key_, true);
                return StepState::Running;
            case 1:
                engine::Input::SetKey(key_, false);
                return StepState::Running;
            default:
                return StepState::Done;
        }
    }

private:
    engine::Key key_;
    int frame_ = 0;
};

// --- expect-pref KEY VALUE ---

std::string Shown(const engine::PrefValue& value) {
    // Strings are quoted so that a failure message tells the number 5 from the text "5". Floats
    // print with six decimals, so 0.5 shows as 0.500000. The last line throws for anything but a
    // string, so a new value type needs its own branch above it.
    if (const auto* i = std::get_if<int32_t>(&value)) return std::to_string(*i);
    if (const auto* f = std::get_if<float>(&value)) return std::to_string(*f);
    return "\"" + std::get<std::string>(value) + "\"";
}

// The stored type decides how the expected text is read. "05" matches a stored whole number 5 but
// not a stored string "5", and text that is no number simply does not match a numeric value.
bool Matches(const engine::PrefValue& stored, const std::string& expected) {
    if (const auto* i = std::get_if<int32_t>(&stored)) {
        const std::optional<long> n = WholeNumber(expected);
        return n && *n == *i;
    }
    if (const auto* f = std::get_if<float>(&stored)) {
        const std::optional<double> n = Number(expected);
        // The expected number is narrowed to float before comparing. As a double, 0.1 differs from
        // the float 0.1, so without the cast a correctly stored 0.1 would not match.
        return n && static_cast<float>(*n) == *f;
    }
    return std::get<std::string>(stored) == expected;
}

// What the save really holds under `key`. A save file is read itself, not the store's
// cache, which a write that failed (a full disk) leaves ahead of the file. Nothing, with
// `problem` saying why, when the save cannot be read.
std::optional<engine::PrefValue> Saved(const std::string& key, std::string& problem) {
    engine::PrefStore& store = engine::PlayerPrefs::Store();
    if (const auto* file = dynamic_cast<const engine::SqlitePrefStore*>(&store)) {
        // A store that is neither persistent nor read-only reports its write problem here instead
        // of having its file read.
        if (!file->IsPersistent() && !file->IsReadOnly()) {
            problem = file->WriteProblem();
            return std::nullopt;
        }
        return engine::ReadSavedPref(file->Path(), key, problem);
    }
    // Any other kind of store is searched through its own entries, since there is no save file
    // path to read from.
    for (engine::PrefEntry& entry : store.Entries())
        if (entry.key == key) return std::move(entry.value);
    // `problem` is left untouched here, which is how the caller tells a key that is not stored
    // from a save that cannot be read.
    return std::nullopt;
}

// Checks once, without waiting. A save that cannot be read ends in SaveFailed, while a missing or
// different value ends in Failed, so the two can be told apart.
class ExpectPref final : public Step {
public:
    ExpectPref(std::string key, std::string value) : key_(std::move(key)), value_(std::move(value)) {}
    StepState Tick(engine::World&, std::string& why) override {
        std::string problem;
        const std::optional<engine::PrefValue> saved = Saved(key_, problem);
        // This test must come before the one for a missing value. Saved returns nothing in both
        // cases, and an unreadable save would otherwise be reported as a key with nothing stored.
        if (!problem.empty()) {
            why = "cannot read \"" + key_ + "\" from the save: " + problem;
            return StepState::SaveFailed;
        }
        if (!saved) {
            why = "nothing is stored under \"" + key_ + "\" (expected " + value_ + ")";
            return StepState::Failed;
        }
        if (Matches(*saved, value_)) return StepState::Done;
        why = "stored \"" + key_ + "\" is " + Shown(*saved) + ", not " + value_;
        return StepState::Failed;
    }

private:
    std::string key_;
    std::string value_;
};

}  // namespace

// Parsers refuse a bad line by returning null with `error` set, so the step classes receive
// checked values and do not test them again.
void AddBuiltInSteps(StepRegistry& registry) {
    registry.Add("click", "click NAME", [](const StepArguments& args, std::string& error) -> std::unique_ptr<Step> {
        // The whole rest of the line is the name, so a label with blanks such as "Play Again"
        // needs no special form.
        if (args.rest.empty()) {
            error = "click needs the name or label of a button";
            return nullptr;
        }
        return std::make_unique<Click>(args.rest);
    });
    registry.Add("until-screen", "until-screen N [SECONDS]",
                 [](const StepArguments& args, std::string& error) -> std::unique_ptr<Step> {
                     // A missing or unreadable number becomes -1, which the range check below
                     // refuses along with real negative numbers.
                     const long screen = args.words.empty() ? -1 : WholeNumber(args.words[0]).value_or(-1);
                     // Only a missing second word gives the default. One that cannot be read gives
                     // an empty value and is refused.
                     const std::optional<double> seconds =
                         args.words.size() > 1 ? Number(args.words[1]) : std::optional<double>(kDefaultScreenWait);
                     // The range is checked while the number is still a long. After the cast to
                     // int, a huge number could have turned into a valid screen.
                     if (args.words.size() > 2 || screen < 0 || screen >= ScreenManager::kScreenCount || !seconds ||
                         *seconds < 0) {
                         error = "until-screen needs a screen number from 0 to " +
                                 std::to_string(ScreenManager::kScreenCount - 1) + " and, if given, seconds >= 0";
                         return nullptr;
                     }
                     return std::make_unique<UntilScreen>(static_cast<int>(screen), *seconds);
                 });
    registry.Add("wait", "wait SECONDS", [](const StepArguments& args, std::string& error) -> std::unique_ptr<Step> {
        const std::optional<double> seconds = args.words.size() == 1 ? Number(args.words[0]) : std::nullopt;
        if (!seconds || *seconds < 0) {
            error = "wait needs a number of seconds >= 0";
            return nullptr;
        }
        return std::make_unique<Wait>(*seconds);
    });
    registry.Add("bat", "bat SKILL", PlayParser<Bat>("bat"));
    registry.Add("key", "key NAME", [](const StepArguments& args, std::string& error) -> std::unique_ptr<Step> {
        const std::optional<engine::Key> key =
            args.words.size() == 1 ? engine::KeyFromName(args.words[0]) : std::nullopt;
        if (!key) {
            error = "key needs one key name (A..Z, Num0..Num9, Space, Enter, Escape, Left, F1...)";
            return nullptr;
        }
        return std::make_unique<PressKey>(*key);
    });
    registry.Add("expect-pref", "expect-pref KEY VALUE",
                 [](const StepArguments& args, std::string& error) -> std::unique_ptr<Step> {
                     if (args.words.size() < 2) {
                         error = "expect-pref needs a key and a value";
                         return nullptr;
                     }
                     // The value is the rest of the line after the key, blanks and all.
                     std::string value = args.rest.substr(args.words[0].size());
                     // Strips only the blanks between key and value. For the rest "name Joe
                     // Smith" the cut after the key leaves " Joe  Smith", and this makes it "Joe
                     // Smith" with the inner blanks kept. It counts on the rest of the line
                     // beginning with the key.
                     value.erase(0, value.find_first_not_of(" \t"));
                     return std::make_unique<ExpectPref>(args.words[0], value);
                 });
}

}  // namespace app::script
