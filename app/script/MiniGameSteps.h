#pragma once
// The mini game's script steps:
//   search     once the main menu is up, goes to the opponent search (screen 22) instead
//              of any direct way in (--scene "Mini Game"), and waits until it shows
//   mini SKILL plays the mini game with its bot until the visit's complete or failed
//              popup shows
namespace app::script {

class StepRegistry;
void AddMiniGameSteps(StepRegistry& registry);

}  // namespace app::script
