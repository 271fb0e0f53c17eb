// until-button SECONDS NAME: waits until a button the player could press is there.
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>

#include "app/script/ScriptStep.h"
#include "app/script/Waiting.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace app::script {
namespace {

// Compares exactly, first with the button's own name and then with the texts beneath it. Unlike
// click, it does not look a name with a slash up as a path.
bool Named(const engine::Button& button, const std::string& name) {
    if (button.name() == name) return true;
    for (const engine::Text* text : button.gameObject().GetComponentsInChildren<engine::Text>())
        if (text->text == name) return true;
    return false;
}

class UntilButton final : public WaitWithin {
public:
    // The base class is initialized before name_, so both messages have copied the name by the
    // time it is moved away.
    UntilButton(double seconds, std::string name)
        : WaitWithin(seconds, "no active button named or labelled \"" + name + "\" showed",
                     "no active button named or labelled \"" + name + "\" within"),
          name_(std::move(name)) {}

private:
    StepState Look(engine::World& world, std::string&) override {
        // A button that exists but is not interactable yet keeps the step waiting, as click would
        // pass over it too.
        for (engine::Button* button : world.FindObjectsOfType<engine::Button>())
            if (button->IsInteractable() && Named(*button, name_)) return StepState::Done;
        return StepState::Running;
    }

    std::string name_;
};

}  // namespace

void AddButtonWaitStep(StepRegistry& registry) {
    registry.Add("until-button", "until-button SECONDS NAME",
                 [](const StepArguments& args, std::string& error) -> std::unique_ptr<Step> {
                     char* end = nullptr;
                     // Kept as a named string because `end` points into its characters and is
                     // still read in the check below.
                     const std::string first = args.words.empty() ? std::string() : args.words[0];
                     const double seconds = std::strtod(first.c_str(), &end);
                     // The name is all that follows the number, inner blanks included: "5 Play
                     // Again" gives 5 and "Play Again". With nothing after the number it stays
                     // empty and is refused below.
                     const std::string name = args.rest.size() > first.size()
                                                  ? args.rest.substr(args.rest.find_first_not_of(" \t", first.size()))
                                                  : std::string();
                     if (first.empty() || *end != '\0' || !std::isfinite(seconds) || seconds < 0 || name.empty()) {
                         error = "until-button needs seconds >= 0 and the name or label of a button";
                         return nullptr;
                     }
                     return std::make_unique<UntilButton>(seconds, name);
                 });
}

}  // namespace app::script
