#pragma once
// One button of the challenge ladder's grid: its number, padlock and badges, and the
// background of a cleared, the next or a locked level. The grid (LevelManager) puts
// each button in its state; the per-level figures are kept with the button.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Color.h"
#include "engine/ui/Sprite.h"

class Level : public engine::Component {
public:
    engine::Ref<engine::GameObject> levelNumber;  // the number label
    engine::Ref<engine::GameObject> lockedIcon;
    engine::Ref<engine::GameObject> bossLevel;   // badge
    engine::Ref<engine::GameObject> bonusLevel;  // badge
    engine::Ref<engine::GameObject> watchAd;     // badge: open it early for a rewarded advert
    engine::Sprite unlockedSprite, nextSprite, lockedSprite;
    // The drawn colour that goes with each background.
    engine::Color unlockedColor, nextColor, lockedColor;
    std::vector<engine::Sprite> bossLevelSprite;
    int scoreToChase = 0, sixesRequired = 0, foursRequired = 0, boundariesRequired = 0, balls = 6;
    bool isBoundayLevel = false, isSixLevel = false, isFourLevel = false;
    int count = 0;

    // Cleared: number, clickable.
    void LevelUnlocked();
    // The next to play: number, its own background, clickable.
    void LevelNextUnlocked();
    // Padlock, no number, not clickable.
    void LevelLocked();
    // Offers the advert unlock; the boss and bonus badges go.
    void NextLevel();
    void BossLevel();
    void BonusLevel();

private:
    void SetLook(bool numbered, const engine::Sprite& sprite, engine::Color color, bool clickable);
};
