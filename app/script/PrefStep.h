#pragma once
// `set-pref KEY int|float|string VALUE`: writes one saved value while the game runs, as
// --prefs-set does before it (the same kinds and escapes), and refreshes the coin labels.
namespace app::script {

class StepRegistry;
void AddPrefStep(StepRegistry& registry);

}  // namespace app::script
