#pragma once
// The two success screens: challenge success (registry 5) and five-overs success (15).
namespace engine {
class GameObject;
}

namespace scenes::menu {

inline constexpr int kChallengeWinCoins = 150;
inline constexpr int kFiveOversWinCoins = 300;

void BuildChallengeSuccessScreen(engine::GameObject& screen);
void BuildFiveOversSuccessScreen(engine::GameObject& screen);

}  // namespace scenes::menu
