/*
 * Switches the parts of one level button on and off. The cleared, next and locked states all go
 * through SetLook, which also hides every badge, so a badge switched on before one of them is
 * lost.
 */
#include "game/modes/Level.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace {
// An unset reference is skipped, so a button may do without some of these parts.
void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}
}  // namespace

void Level::SetLook(bool numbered, const engine::Sprite& sprite, engine::Color color, bool clickable) {
    SetActive(levelNumber, numbered);
    // Padlock and number are opposites: exactly one of them is asked to show.
    SetActive(lockedIcon, !numbered);
    SetActive(bossLevel, false);
    SetActive(bonusLevel, false);
    SetActive(watchAd, false);
    if (auto* background = gameObject().GetComponent<engine::Image>()) {
        background->sprite = sprite;
        background->color = color;
    }
    if (auto* button = gameObject().GetComponent<engine::Button>()) button->SetInteractable(clickable);
}

void Level::LevelUnlocked() { SetLook(true, unlockedSprite, unlockedColor, true); }
void Level::LevelNextUnlocked() { SetLook(true, nextSprite, nextColor, true); }
void Level::LevelLocked() { SetLook(false, lockedSprite, lockedColor, false); }

void Level::NextLevel() {
    SetActive(bossLevel, false);
    SetActive(bonusLevel, false);
    SetActive(watchAd, true);
}

void Level::BossLevel() { SetActive(bossLevel, true); }
void Level::BonusLevel() { SetActive(bonusLevel, true); }
