/*
 * Builds the world rank board and fills a WorldRankScreen with its settings, rival names and
 * references to rows, texts and buttons. Row 0 is the player's and lies at the foot, with higher
 * indexes further up, and the row lists follow that numbering. The rival name list leaves the
 * player out, so its index 0 belongs to row 1. The climb buttons, the gain badge and CONTINUE sit
 * in places derived from the player's row, and presses go to the same component.
 */
#include "scenes/menu/WorldRankPanel.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <tuple>

#include "engine/ui/Button.h"
#include "engine/ui/Theme.h"
#include "engine/ui/UiFactory.h"
#include "game/menus/WorldRankScreen.h"
#include "scenes/menu/MenuWidgets.h"
#include "scenes/menu/ResultWidgets.h"

namespace scenes::menu {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Sprite;
using engine::Text;
using engine::Vec2;
namespace theme = engine::theme;

// --- the climb's draws (upper bounds excluded) ---
constexpr int kMinRankGain = 3, kMaxRankGain = 13;
// With the upper bound excluded, the number gain runs from 12 to 40, and the rank gain above from
// 3 to 12.
constexpr int kMinNumberGain = 12, kMaxNumberGain = 41;

constexpr const char* kRivals[] = {
    "Arjun K", "Ben Stokesley", "Chirag M", "Dev Patel", "Ethan R",  "Faisal A",  "Gautam S",
    "Harry B", "Imran Q",       "Jatin V",  "Kieran O",  "Liam W",   "Manoj T",   "Nikhil D",
    "Oscar F", "Pranav G",      "Quinn H",  "Rohan J",   "Sameer N", "Tom Ellis", "Umar Z",
    "Varun C", "Will Hart",     "Yash P",   "Zubair L",  "Aakash R", "Brett M",   "Callum S",
};

constexpr Vec2 kCardSize{760, 640};
constexpr float kRowPitch = 62;
constexpr float kTopRowY = 168;
constexpr Vec2 kRowSize{560, 54};
constexpr float kNumberX = -200, kNameX = -20, kRankX = 180;
constexpr float kBadgeX = 322;

GameObject& ClimbButton(GameObject& card, const char* name, const char* label, Vec2 at, Color color,
                        engine::Ref<Text>& figure) {
    engine::Button& b = TextButton(card, name, label, at, Vec2(300, 84), color);
    // The caption is looked up before the second text is added, while it is the one TextButton
    // made. It then moves up to y 14 to make room: it covers -3 to 31 and the figure -32 to -4, so
    // they do not overlap.
    Text* text = b.gameObject().GetComponentInChildren<Text>(true);
    text->rectTransform()->SetAnchoredPosition(Vec2(0, 14));
    text->rectTransform()->SetSizeDelta(Vec2(276, 34));
    // The figure goes back to the caller through the reference parameter, because the return value
    // is already taken by the button's object.
    figure =
        &Label(b.gameObject(), "Figure", "0", Vec2(0, -18), Vec2(276, 28), theme::kSmallFontSize, theme::kText, true);
    return b.gameObject();
}

}  // namespace

void BuildWorldRankScreen(GameObject& screen) {
    screen.SetActive(false);
    auto& rank = screen.AddComponent<WorldRankScreen>();
    // The whole array is passed by its ends, so names can be added or removed without changing a
    // count here.
    rank.names.assign(std::begin(kRivals), std::end(kRivals));
    rank.minUpgradeRank = kMinRankGain;
    rank.maxUpgradeRank = kMaxRankGain;
    rank.minUpgradeNumber = kMinNumberGain;
    rank.maxUpgradeNumber = kMaxNumberGain;

    GameObject& card = ResultCard(screen, kCardSize);
    Label(card, "Title", "WORLD RANK", Vec2(0, kCardSize.y / 2 - 48), Vec2(500, 50), theme::kTitleFontSize,
          theme::kGold, true);
    // Column headers read like the rows they head: the place on the world board, the
    // player, the rank the climb raises.
    for (const auto& [name, text, x, width] :
         {std::tuple{"PositionCaption", "WORLD PLACE", kNumberX, 150.0f},
          std::tuple{"NameCaption", "PLAYER", kNameX, 200.0f}, std::tuple{"RankCaption", "RANK", kRankX, 140.0f}})
        Label(card, name, text, Vec2(x, kTopRowY + 44), Vec2(width, 26), theme::kSmallFontSize, theme::kTextMuted,
              true);

    // Row i shows "Number" - i and "Rank" + i: the player at the foot (row 0), the rivals above.
    rank.rankList.resize(WorldRankScreen::kBoardRows);
    // The lists get their full length first because the loop below writes by index, starting from
    // the highest.
    rank.numberList.resize(WorldRankScreen::kBoardRows);
    rank.allRankBars.resize(WorldRankScreen::kBoardRows);
    // Counting down builds the rows from top to bottom. The highest index gets y 168 and each
    // lower one sits 62 further down; on a board of five, row 0 would be at 168 - 4 * 62 = -80.
    for (int i = WorldRankScreen::kBoardRows - 1; i >= 0; --i) {
        const float y = kTopRowY - static_cast<float>(WorldRankScreen::kBoardRows - 1 - i) * kRowPitch;
        const bool player = i == 0;
        GameObject& bar =
            engine::UiFactory::CreateRect(card, "RankBar" + std::to_string(i), Vec2(0, y), kRowSize).gameObject();
        Fill(bar, Sprite::RoundedRect("rank_bar", theme::kSmallRadius), player ? theme::kAccent : theme::kPanelRaised)
            .raycastTarget = false;
        rank.numberList[static_cast<size_t>(i)] =
            &Label(bar, "Number", "0", Vec2(kNumberX, 0), Vec2(140, 36), theme::kBodyFontSize, theme::kText, true);
        // The player's name is kept in its own field and the rivals' names are appended, so
        // nameList ends up one shorter than the other lists and in top to bottom order until it is
        // reversed.
        Text& name = Label(bar, "Name", "", Vec2(kNameX, 0), Vec2(220, 36), theme::kBodyFontSize,
                           player ? theme::kText : theme::kTextMuted, player);
        if (player)
            rank.playerName = &name;
        else
            rank.nameList.push_back(&name);
        rank.rankList[static_cast<size_t>(i)] =
            &Label(bar, "Rank", "0", Vec2(kRankX, 0), Vec2(140, 36), theme::kBodyFontSize, theme::kGold, true);
        rank.allRankBars[static_cast<size_t>(i)] = &bar;
    }
    // nameList runs from the row just above the player upwards.
    std::reverse(rank.nameList.begin(), rank.nameList.end());

    // This is the loop's formula for i = 0, repeated so that the badge and its effect line up with
    // the player's row; a change to one must be made to the other.
    const float playerY = kTopRowY - static_cast<float>(WorldRankScreen::kBoardRows - 1) * kRowPitch;
    GameObject& effect = engine::UiFactory::CreateRect(card, "Vfx", Vec2(kBadgeX, playerY), Vec2(120)).gameObject();
    Ring(effect, "Burst", Vec2(0), 110, 6, theme::kGold.WithAlpha(0.6f));
    Ring(effect, "Burst2", Vec2(0), 84, 3, theme::kGold);
    rank.vfx = &effect;
    GameObject& plus =
        engine::UiFactory::CreateRect(card, "RankPlus", Vec2(kBadgeX, playerY), Vec2(92, 46)).gameObject();
    // A corner radius of 23 is half the badge's height of 46, which gives it fully rounded ends.
    Fill(plus, Sprite::RoundedRect("rank_plus", 23), theme::kGold).raycastTarget = false;
    rank.rankPlusText =
        &Label(plus, "Text", "+0", Vec2(0), Vec2(80, 36), theme::kBodyFontSize, theme::kTextOnGold, true);
    rank.rankPlus = &plus;

    const float buttonsY = playerY - 100;
    rank.upgradeRankButton = &ClimbButton(card, "UpgradeRankButton", "CLIMB TO RANK", Vec2(-165, buttonsY),
                                          theme::kButton, rank.upgradeRankText);
    rank.upgradeRankButtonWatchAd = &ClimbButton(card, "UpgradeRankWatchAdButton", "CLIMB x2", Vec2(165, buttonsY),
                                                 theme::kGold, rank.upgradeRankTextDouble);
    // The button holds two texts by now, and only the first one found, the caption, is recoloured;
    // the figure keeps the colour ClimbButton gave it.
    rank.upgradeRankButtonWatchAd->GetComponentInChildren<Text>(true)->color = theme::kTextOnGold;
    AdvertMark(*rank.upgradeRankButtonWatchAd, 300, theme::kTextOnGold);
    // ClimbButton returns the object and not the Button, so the component is fetched again to
    // attach the handler.
    rank.upgradeRankButton->GetComponent<engine::Button>()->onClick.AddListener(
        Calls(rank, &WorldRankScreen::UpgradeRank));
    rank.upgradeRankButtonWatchAd->GetComponent<engine::Button>()->onClick.AddListener(
        Calls(rank, &WorldRankScreen::WatchAd));

    // CONTINUE spans x -130 to 130 at the same height as the climb buttons, which start 15 units
    // either side of the centre. It therefore overlaps both and has to be shown in their place,
    // not beside them.
    engine::Button& cross =
        TextButton(card, "CrossButton", "CONTINUE", Vec2(0, buttonsY), Vec2(260, 64), theme::kPanelRaised);
    cross.onClick.AddListener(Calls(rank, &WorldRankScreen::Close));
    rank.crossBtn = &cross.gameObject();
}

}  // namespace scenes::menu
