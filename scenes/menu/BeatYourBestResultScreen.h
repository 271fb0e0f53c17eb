#pragma once
// The beat-your-best result screen (registry 14).
namespace engine {
class GameObject;
}

namespace scenes::menu {

void BuildBeatYourBestResultScreen(engine::GameObject& screen);

}  // namespace scenes::menu
