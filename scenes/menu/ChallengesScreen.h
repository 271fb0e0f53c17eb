#pragma once
// The challenges screen (registry 2): the ladder's title, the coin balance and a way
// back to the main menu; the level grid (registry 23) is built into it.
namespace engine {
class GameObject;
}
class ChallengeScreenListner;

namespace scenes::menu {

ChallengeScreenListner& BuildChallengesScreen(engine::GameObject& screen);

}  // namespace scenes::menu
