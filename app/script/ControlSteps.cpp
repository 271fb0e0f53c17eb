// The controls' steps: bind an action to a key or button as the controls screen does, put
// every control back, and bat with the keyboard as bound.
#include <memory>
#include <string>

#include "app/BattingBot.h"
#include "app/script/PlayStep.h"
#include "app/script/ScriptStep.h"
#include "engine/core/KeyNames.h"
#include "engine/core/World.h"
#include "engine/platform/Input.h"
#include "game/config/InputBindings.h"
#include "game/core/ScreenIds.h"
#include "game/gameplay/MatchView.h"
#include "game/ui/MenuManager.h"
#include "game/ui/ScreenManager.h"

namespace app::script {
namespace {

// --- bind ACTION KEY [swap], bind-pad ACTION BUTTON [swap] ---

class Bind final : public Step {
public:
    // One of `key` and `pad` must be set, because Tick reads pad_ unchecked when key_ is empty.
    // BindParser refuses the line unless the one it asked for was found.
    Bind(InputAction action, std::optional<engine::Key> key, std::optional<engine::GamepadButton> pad, bool swap)
        : action_(action), key_(key), pad_(pad), swap_(swap) {}
    StepState Tick(engine::World&, std::string& why) override {
        // Without swap, a clash with another binding is to be refused, and the step then fails
        // with the message the bindings give.
        const auto clash = swap_ ? InputBindings::Clash::Swap : InputBindings::Clash::Refuse;
        const auto outcome =
            key_ ? InputBindings::BindKey(action_, *key_, clash) : InputBindings::BindPad(action_, *pad_, clash);
        if (outcome.bound) return StepState::Done;
        why = "the binding was refused: " + outcome.message;
        return StepState::Failed;
    }

private:
    InputAction action_;
    std::optional<engine::Key> key_;
    std::optional<engine::GamepadButton> pad_;
    bool swap_;
};

class ResetControls final : public Step {
public:
    StepState Tick(engine::World&, std::string&) override {
        InputBindings::ResetToDefaults();
        return StepState::Done;
    }
};

// Serves both bind and bind-pad. `pad` chooses which kind of name the second word is looked up as,
// and the other value stays empty, which is how the step knows what to bind.
StepParser BindParser(bool pad) {
    return [pad](const StepArguments& args, std::string& error) -> std::unique_ptr<Step> {
        const size_t n = args.words.size();
        // With fewer than two words the action stays empty, so a lone action name is refused by
        // the same check as an unknown one.
        const auto action = n >= 2 ? InputBindings::FromName(args.words[0]) : std::nullopt;
        const bool swap = n == 3 && args.words[2] == "swap";
        const auto key = !pad && n >= 2 ? engine::KeyFromName(args.words[1]) : std::nullopt;
        const auto button = pad && n >= 2 ? InputBindings::PadFromName(args.words[1]) : std::nullopt;
        // A third word must be exactly "swap". "bind Swing K swop" has three words but no swap, so
        // it is refused instead of quietly binding without it.
        if (!action || (n == 3 && !swap) || n > 3 || (pad ? !button : !key)) {
            error = pad ? "bind-pad needs an action (Swing, AimLeft...), a button (A, B, X, Y, Start, Back) and "
                          "maybe swap"
                        : "bind needs an action (Swing, AimLeft...), a key name (K, Space...) and maybe swap";
            return nullptr;
        }
        return std::make_unique<Bind>(*action, key, button, swap);
    };
}

// --- bat-keys SKILL: the bot bats, swinging with the bound swing key ---

class BatKeys final : public PlayStep<BattingBot> {
public:
    explicit BatKeys(float skill)
        : PlayStep(skill,
                   {"Script Batting Bot", true, "the batting scene did not come up", "the innings was not decided"}) {}

private:
    bool SceneUp(engine::World& world) const override { return MatchView(world).Up(); }
    void Ready(BattingBot& bot) override {
        bot.balls = MatchView(bot.world()).BallsInInnings();
        bot.quitWhenOver = false;
        // This is what sets the step apart from bat: the bot's swings are collected in BeforeFrame
        // and sent as presses of the bound key.
        bot.swingByKey = true;
        const ScreenManager* screens = MenuManager::Screens();
        const engine::GameObject* objective = screens ? screens->GetScreenStatus(ScreenId::kObjective) : nullptr;
        // Read once as the bot is made ready, so it reflects whether the objective screen is
        // showing at that moment.
        bot.waitForObjective = objective && objective->activeInHierarchy();
    }
    // This step runs before the game's components each frame, so the joystick sees the
    // press as a player's; the key comes up the frame after.
    void BeforeFrame(BattingBot& bot) override {
        engine::Input::BeginFrame();
        // The release comes before a new press is taken, so a press asked for on the very next
        // frame still goes up and then down. It releases the key that was pressed, not the one
        // bound now, so a changed binding cannot leave the old key held.
        if (held_) {
            engine::Input::SetKey(*held_, false);
            held_.reset();
        }
        if (const auto at = bot.TakeKeyPress()) {
            // The binding is looked up at each press, so the step follows whatever key Swing has
            // at that time.
            held_ = InputBindings::KeyOf(InputAction::Swing);
            engine::Input::SetKey(*held_, true, *at);
        }
    }
    bool Over(const BattingBot& bot) const override { return bot.over(); }

    // The key this step holds down, or empty when it holds none.
    std::optional<engine::Key> held_;
};

}  // namespace

void AddControlSteps(StepRegistry& registry) {
    registry.Add("bind", "bind ACTION KEY [swap]", BindParser(false));
    registry.Add("bind-pad", "bind-pad ACTION BUTTON [swap]", BindParser(true));
    registry.Add("reset-controls", "reset-controls",
                 [](const StepArguments& args, std::string& error) -> std::unique_ptr<Step> {
                     if (!args.words.empty()) {
                         error = "reset-controls takes nothing more";
                         return nullptr;
                     }
                     return std::make_unique<ResetControls>();
                 });
    registry.Add("bat-keys", "bat-keys SKILL", PlayParser<BatKeys>("bat-keys"));
}

}  // namespace app::script
