/*
 * Lays out the career table, one column per game mode and one row per figure, beside the timing
 * settings and the tournament record. The cells are created as "0" and handed to a
 * StatisticsListner by mode and row, which makes that listener the owner of what they show. A
 * statistics reset confirmed in the settings calls the listener's Refresh through a guarded
 * callback. BACK merely deactivates the screen, so what was built remains.
 */
#include "scenes/menu/StatisticsScreen.h"

#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Theme.h"
#include "engine/ui/UiFactory.h"
#include "game/menus/StatisticsListner.h"
#include "scenes/menu/Icons.h"
#include "scenes/menu/MenuWidgets.h"
#include "scenes/menu/TimingSettingsRows.h"

namespace scenes::menu {
namespace {

using engine::GameObject;
using engine::Sprite;
using engine::Vec2;
namespace theme = engine::theme;

constexpr Vec2 kTableCentre{-185, 10};
constexpr float kRowHeight = 33;
constexpr float kNameWidth = 200;
constexpr float kColumnWidth = 150;
constexpr float kSettingsX = 400;  // the toggles' labels end short of the window edge
constexpr float kGradesGap = 30;   // between the figures and the grade shares, for their caption

// The centre line of figure row `r` under the table's top row.
float RowY(float top, int r) { return top - kRowHeight * static_cast<float>(r + 1) - (r >= 8 ? kGradesGap : 0); }

// Row order is shared with the listener's cells. Rows 0 to 7 are plain figures and rows 8 onwards
// are timing shares, a split repeated as the number 8 in RowY and BuildTable, so inserting a row
// before it means changing those too.
const char* const kRowNames[StatisticsListner::kRows] = {"Innings",     "Runs",    "Balls",   "Best",      "Average",
                                                         "Strike rate", "Fours",   "Sixes",   "Too early", "Okay",
                                                         "Good",        "Perfect", "Too late"};
// These headings are read by the index of CareerStats::kModes, so both lists must keep the same
// order and a new mode needs a heading here.
const char* const kModeNames[] = {"CHALLENGES", "BEAT YOUR BEST", "SINGLE WICKET", "FIVE OVERS"};

void BuildTable(GameObject& screen, StatisticsListner& stats) {
    const float width = kNameWidth + kColumnWidth * static_cast<float>(CareerStats::kModes.size());
    // The extra row is the heading line, and the 20 leaves 10 units of margin at top and bottom.
    // With 13 rows the height is 14 * 33 + 30 + 20 = 512.
    const float height = kRowHeight * (StatisticsListner::kRows + 1) + kGradesGap + 20;
    engine::UiFactory::CreatePanel(screen, "Table", kTableCentre, Vec2(width + 30, height));
    const float left = kTableCentre.x - width / 2;
    const float top = kTableCentre.y + height / 2 - 10 - kRowHeight / 2;
    for (size_t m = 0; m < CareerStats::kModes.size(); ++m) {
        // The half step centres the heading in its column. With four modes the table is 800 wide
        // and starts at -585, so column 0 is centred at -585 + 200 + 75 = -310.
        const float x = left + kNameWidth + kColumnWidth * (static_cast<float>(m) + 0.5f);
        Label(screen, std::string("Mode") + std::to_string(m), kModeNames[m], Vec2(x, top), Vec2(kColumnWidth - 10, 26),
              theme::kSmallFontSize, theme::kGold, true);
        for (int r = 0; r < StatisticsListner::kRows; ++r) {
            const float y = RowY(top, r);
            stats.cells[m][static_cast<size_t>(r)] =
                Label(screen, "Cell" + std::to_string(m) + "_" + std::to_string(r), "0", Vec2(x, y),
                      Vec2(kColumnWidth - 10, 26), theme::kBodyFontSize - 2, theme::kText, r < 8);
        }
    }
    for (int r = 0; r < StatisticsListner::kRows; ++r) {
        const float y = RowY(top, r);
        engine::Text& name =
            Label(screen, std::string("Row") + std::to_string(r), kRowNames[r], Vec2(left + kNameWidth / 2 + 10, y),
                  Vec2(kNameWidth - 10, 26), theme::kBodyFontSize - 4, r < 8 ? theme::kTextMuted : theme::kText);
        name.alignment = engine::TextAnchor::MiddleLeft;
    }
    // This lands midway between rows 7 and 8, which are one row height plus the gap apart: 33 + 30
    // = 63, so the caption sits 31.5 below row 7.
    Caption(screen, "GradesCaption", "SHARE OF SWINGS BY TIMING",
            Vec2(kTableCentre.x, RowY(top, 7) - (kRowHeight + kGradesGap) / 2), 400);
}

}  // namespace

void BuildStatisticsScreen(GameObject& screen) {
    Fill(screen, Sprite::Box("backdrop"), theme::kBackdrop);
    Label(screen, "Title", "STATISTICS", Vec2(0, 315), Vec2(900, 56), theme::kTitleFontSize, theme::kGold, true);
    auto& stats = screen.AddComponent<StatisticsListner>();
    BuildTable(screen, stats);
    Caption(screen, "SettingsCaption", "TIMING", Vec2(kSettingsX, 150), 300);
    // The settings rows know nothing of this table, so the Ref is what lets a finished reset
    // redraw the cells.
    engine::Ref<StatisticsListner> refresh(stats);
    BuildTimingSettingsRows(screen, Vec2(kSettingsX, 100), screen, [refresh] {
        if (refresh) refresh->Refresh();
    });
    Caption(screen, "TournamentCaption", "TOURNAMENTS", Vec2(kSettingsX, -160), 300);
    stats.tournamentRecord = &Label(screen, "TournamentRecord", "", Vec2(kSettingsX, -205), Vec2(300, 56),
                                    theme::kSmallFontSize, theme::kText);
    stats.tournamentRecord->wrap = false;
    engine::Ref<GameObject> self(screen);
    icons::Adorn(TextButton(screen, "BackButton", "BACK", Vec2(kSettingsX, -280), Vec2(220, 64), theme::kPanelRaised),
                 "back")
        .onClick.AddListener([self] {
            if (self) self->SetActive(false);
        });
}

}  // namespace scenes::menu
