#include "app/script/PrefStep.h"

#include <memory>
#include <sstream>
#include <string>

#include "app/PrefsCommands.h"
#include "app/script/ScriptStep.h"
#include "engine/save/MemoryPrefStore.h"
#include "engine/save/PlayerPrefs.h"
#include "game/economy/Coins.h"

namespace app::script {
namespace {

class SetPrefStep final : public Step {
public:
    SetPrefStep(std::string key, std::string kind, std::string value)
        : key_(std::move(key)), kind_(std::move(kind)), value_(std::move(value)) {}
    StepState Tick(engine::World&, std::string& why) override {
        std::ostringstream err;
        // The line was checked when the script was read: what fails now is the save.
        if (SetPref(engine::PlayerPrefs::Store(), key_, kind_, value_, err) != 0) {
            why = err.str();
            if (!why.empty() && why.back() == '\n') why.pop_back();
            return StepState::SaveFailed;
        }
        Coins::RefreshDisplays();
        return StepState::Done;
    }

private:
    std::string key_, kind_, value_;
};

}  // namespace

void AddPrefStep(StepRegistry& registry) {
    registry.Add("set-pref", "set-pref KEY int|float|string VALUE",
                 [](const StepArguments& args, std::string& error) -> std::unique_ptr<Step> {
                     if (args.words.size() < 3) {
                         error = "set-pref needs a key, a kind and a value";
                         return nullptr;
                     }
                     // A text value is the rest of the line after the kind, blanks and all.
                     std::string value =
                         args.rest.substr(args.rest.find(args.words[1], args.words[0].size()) + args.words[1].size());
                     // For "print int  5" the search for the kind starts at 5, past the key, and
                     // so finds index 6 rather than the "int" inside "print". The value is cut
                     // from index 9 as "  5" and becomes "5" here. A third word exists, so there
                     // is a non-blank to find. Blanks at the line's end were already trimmed by
                     // the loader.
                     value.erase(0, value.find_first_not_of(" \t"));
                     // Checked now, on a scratch store, so a bad line stops the run before it starts.
                     engine::MemoryPrefStore scratch;
                     std::ostringstream err;
                     if (SetPref(scratch, args.words[0], args.words[1], value, err) != 0) {
                         error = err.str();
                         if (!error.empty() && error.back() == '\n') error.pop_back();
                         return nullptr;
                     }
                     return std::make_unique<SetPrefStep>(args.words[0], args.words[1], value);
                 });
}

}  // namespace app::script
