/*
 * Lays out the level buttons in rows and works out how many runs each level asks for. Each tile
 * carries a Level component holding its looks, its target and pointers to its icon, badges and
 * label, while one LevelManager on the grid object receives the clicks and keeps the tiles in
 * level order. Tiles must be appended from level 1 upwards, and the manager numbers them only
 * after the last one is in its list.
 */
#include "scenes/menu/LevelGridScreen.h"

#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Theme.h"
#include "engine/ui/UiFactory.h"
#include "game/modes/Level.h"
#include "game/modes/LevelManager.h"
#include "scenes/menu/Icons.h"
#include "scenes/menu/MenuWidgets.h"
#include "scenes/menu/ResultWidgets.h"

namespace scenes::menu {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Sprite;
using engine::Vec2;
namespace theme = engine::theme;

// --- the ladder's figures ---
constexpr int kFirstTarget = 12;  // level 1, the same as a challenge entered with no level
// The target climbs by whole runs along the ladder, so neighbouring levels often share one; the
// boss and bonus adjustments come on top of this.
constexpr int kTargetRise = 14;   // added over the ladder, level 1 to level 50
constexpr int kBossExtra = 4;     // boss levels ask for more
constexpr int kBonusEase = 2;     // bonus levels for less

// --- layout, canvas units ---
constexpr int kColumns = 10;
// Tiles of 92 at a pitch of 108 by 106 leave gaps of 16 across and 14 down.
constexpr float kButtonSize = 92;
constexpr Vec2 kPitch{108, 106};
constexpr float kGridCentreY = -36;

const Color kClearedColor = theme::kAccent;
const Color kNextColor = Color::Hex(0xe0861e);
const Color kLockedColor = theme::kButtonDisabled;

// The corner radius is half the height, which gives the badge round ends. Its image ignores the
// pointer, so a tap on the badge is left to the tile beneath.
GameObject& Badge(GameObject& parent, const char* name, const char* text, Vec2 at, Color color, Color textColor) {
    constexpr Vec2 kSize{78, 22};
    GameObject& badge = engine::UiFactory::CreateRect(parent, name, at, kSize).gameObject();
    Fill(badge, Sprite::RoundedRect("badge", kSize.y / 2), color).raycastTarget = false;
    Label(badge, "Text", text, Vec2(0), kSize - Vec2(10, 4), 15, textColor, true);
    return badge;
}

// The icon sits in a rect of its own so that the Level component can hold one object and show or
// hide the padlock through it.
GameObject& Padlock(GameObject& parent) {
    GameObject& lock = engine::UiFactory::CreateRect(parent, "LockedIcon", Vec2(0, -1), Vec2(36)).gameObject();
    icons::Place(lock, "lock", Vec2(0), 36, theme::kTextMuted);
    return lock;
}

void BuildLevelButton(GameObject& grid, LevelManager& manager, int level, Vec2 at) {
    engine::UiRect& rect = engine::UiFactory::CreateRect(grid, "Level" + std::to_string(level), at, Vec2(kButtonSize));
    GameObject& object = rect.gameObject();
    Fill(object, Sprite::RoundedRect("level_locked", theme::kButtonRadius), kLockedColor);
    engine::Button& button = object.AddComponent<engine::Button>();
    // The image found here is the one Fill has just put on the same object, so Fill has to come
    // before this line.
    button.targetGraphic = object.GetComponent<engine::Image>();
    Level& data = object.AddComponent<Level>();
    data.unlockedSprite = Sprite::RoundedRect("level_cleared", theme::kButtonRadius);
    data.nextSprite = Sprite::RoundedRect("level_next", theme::kButtonRadius);
    data.lockedSprite = Sprite::RoundedRect("level_locked", theme::kButtonRadius);
    data.unlockedColor = kClearedColor;
    data.nextColor = kNextColor;
    data.lockedColor = kLockedColor;
    // The balls and target are stored together because LevelTarget is set for an innings of
    // kChallengeBalls balls.
    data.scoreToChase = LevelTarget(level);
    data.balls = LevelManager::kChallengeBalls;

    // Children in this order: the number label is the third.
    data.lockedIcon = &Padlock(object);
    // The advert button covers y = -44 to -20 in a tile that reaches down to -46. The padlock's
    // lower edge is at -19, so there is one unit between them.
    engine::Button& advert =
        TextButton(object, "WatchAd", "AD", Vec2(0, -kButtonSize / 2 + 14), Vec2(76, 24), theme::kGold);
    advert.gameObject().GetComponentInChildren<engine::Text>(true)->color = theme::kTextOnGold;
    advert.gameObject().GetComponentInChildren<engine::Text>(true)->fontSize = 15;
    AdvertMark(advert.gameObject(), 80, theme::kTextOnGold);
    data.watchAd = &advert.gameObject();
    data.levelNumber =
        &Label(object, "Number", "", Vec2(0, 2), Vec2(70, 40), theme::kHeadingFontSize, theme::kText, true)
             .gameObject();
    // The badges and the advert button sit inside the tile's top and bottom edges, clear of
    // the padlock and of the tiles around.
    data.bossLevel = &Badge(object, "BossBadge", "BOSS", Vec2(0, kButtonSize / 2 - 13), theme::kDanger, theme::kText);
    data.bonusLevel = &Badge(object, "BonusBadge", "BONUS", Vec2(0, kButtonSize / 2 - 13), theme::kInfo, theme::kText);
    // Before the grid first runs, every button looks locked; boss and bonus levels beyond
    // the advert-unlock level keep that look and add their badge.
    data.LevelLocked();

    engine::Ref<LevelManager> target(manager);
    // The target is copied into the click handler now. Changing scoreToChase on the Level later
    // would not change what a click passes to PlayLevel.
    const int score = data.scoreToChase;
    button.onClick.AddListener([target, level, score] {
        if (target) target->PlayLevel(level, score);
    });
    engine::Ref<LevelManager> unlocker(manager);
    // This handler passes the reward kind and no level number, so it is the manager that has to
    // know which level the advert is for.
    advert.onClick.AddListener([unlocker] {
        if (unlocker) unlocker->WatchAd(LevelManager::kRewardKind);
    });
    // Since tiles are built in level order, level n is found at index n - 1 of this list.
    manager.allLevels.push_back(&object);
}

}  // namespace

int LevelTarget(int level) {
    // Multiplying before the integer division matters, since 14 / 49 alone would be 0. Level 1
    // gives 12, level 25 gives 12 + 336 / 49 = 18 and level 50 gives 12 + 14 = 26, before any boss
    // or bonus change. The level is not clamped to the ladder.
    int target = kFirstTarget + (level - 1) * kTargetRise / (kLevelButtons - 1);
    if (LevelManager::IsBossLevel(level)) target += kBossExtra;
    if (LevelManager::IsBonusLevel(level)) target -= kBonusEase;
    return target;
}

LevelManager& BuildLevelGrid(GameObject& grid) {
    LevelManager& manager = grid.AddComponent<LevelManager>();
    // Rounds up, so a last row that is not full still counts: 50 buttons give 59 / 10 = 5 rows.
    const int rows = (kLevelButtons + kColumns - 1) / kColumns;
    // Centre of the top left tile, here (-486, 176). Columns go right and rows go down from it, so
    // the last tile is centred at (486, -248).
    const Vec2 origin{-(kColumns - 1) * kPitch.x / 2, kGridCentreY + (rows - 1) * kPitch.y / 2};
    for (int i = 0; i < kLevelButtons; ++i) {
        const Vec2 at{origin.x + static_cast<float>(i % kColumns) * kPitch.x,
                      origin.y - static_cast<float>(i / kColumns) * kPitch.y};
        BuildLevelButton(grid, manager, i + 1, at);
    }
    manager.NumberLevels();
    return manager;
}

}  // namespace scenes::menu
