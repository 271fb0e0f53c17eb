#pragma once
// The challenge ladder's grid (registry screen 23, inside the challenges screen): one
// button a level, put in its state from stored "LevelManager" every time the grid shows.
// A level button starts the level; the badge on the level after the next opens it early
// for a rewarded advert.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class LevelManager : public engine::Component {
public:
    static constexpr const char* kRewardKind = "NextLevelUnlocking";
    static constexpr int kChallengeBalls = 6;

    // What a grid position shows, for L levels cleared.
    enum class ButtonState { Cleared, Next, AdvertUnlock, Boss, Bonus, Locked };
    // Position i (0-based: level i + 1).
    static ButtonState StateOf(int i, int cleared);
    // Boss levels come every five from level 6; bonus levels every eight from level 9 where
    // no boss level is. Their badges show only beyond the advert-unlock level.
    static bool IsBossLevel(int level);
    static bool IsBonusLevel(int level);

    std::vector<engine::Ref<engine::GameObject>> allLevels;  // position i is level i + 1

    LevelManager();
    void OnEnable() override;

    // Every button in its state, from the stored count read afresh.
    void LevelUnlocking();
    // The number label (third child) of button i reads i + 1.
    void NumberLevels();
    // A level button: the level, its mode and a fresh six-ball innings.
    void PressedLevelButton(int index);
    // A level button: the level's target, the display, and the batting scene to load.
    void ScoreSettings(int score);
    // What a level button does as a whole: the two above, then the loading screen, which
    // loads the batting scene.
    void PlayLevel(int index, int score);
    // The advert-unlock badge.
    void WatchAd(const std::string& str);
    // The advert has paid: one more level counts as cleared, never past the skip cap.
    void GaveRewardToUser();
    // The most levels the advert unlock may count as cleared: 49, or fewer with fewer buttons.
    int SkipCap() const;
};
