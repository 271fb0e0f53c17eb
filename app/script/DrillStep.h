#pragma once
// The practice's script step: `drill SKILL` plays the current practice drill with the
// drill bot until that drill has ended and the practice scene after it is up.
namespace app::script {

class StepRegistry;
void AddDrillStep(StepRegistry& registry);

}  // namespace app::script
