#pragma once
// Script steps of the start-up chain and the adverts around it: `consent agree|decline`
// answers the consent dialog, `focus-away [SECONDS]` takes the focus from the game and
// gives it back, `expect-banner banner|mrec on|off [SECONDS]` waits for a banner's state.
namespace app::script {

class StepRegistry;
void AddStartupSteps(StepRegistry& registry);

}  // namespace app::script
