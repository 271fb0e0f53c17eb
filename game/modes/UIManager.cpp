#include "game/modes/UIManager.h"

#include <cmath>

#include "game/gameplay/Constants.h"
#include "game/gameplay/DirectionManager.h"
#include "game/gameplay/GameManager.h"

UIManager::UIManager() { Expose("ClickedShotButton", &UIManager::ClickedShotButton); }

void UIManager::SetShotNumber(float x, float y) {
    const float s = std::abs(x) + std::abs(y);
    Constants::shortNumber = s;
    DirectionManager* direction = nullptr;
    if (GameManager* game = GameManager::instance.get()) direction = game->_directionManager.get();
    if (s < 0.2f) {
        Constants::shortNumber = 0.2f;
        if (direction) {
            direction->upForce = 20;
            direction->forwardForce = 300;
        }
    } else if (s < 0.4f) {
        Constants::shortNumber = 0.4f;
        if (direction) {
            direction->upForce = 60;
            direction->forwardForce = 350;
        }
    } else if (s < 0.6f) {
        Constants::shortNumber = 0.6f;
    } else if (s < 0.8f) {
        Constants::shortNumber = 0.8f;
    } else {
        Constants::shortNumber = 1;
    }
}

void UIManager::ClickedShotButton() {
    if (GameManager* game = GameManager::instance.get()) game->ShotTheBall();
}
