/*
 * Builds the card that shows how an innings went: a wagon wheel on the left, six figures and a
 * timing bar on the right, and a back button below them. The code creates widgets and hands
 * references to them to one InningsSummaryListner on the screen object; it reads no innings data
 * itself, so the figures start at "0" and the bar has no filled width. The listener must be added
 * before the three build helpers run, because they store their widgets in its fields.
 */
#include "scenes/menu/InningsSummaryScreen.h"

#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Theme.h"
#include "engine/ui/UiFactory.h"
#include "game/menus/InningsSummaryListner.h"
#include "game/records/GradePalette.h"
#include "game/records/WagonWheel.h"
#include "scenes/menu/Icons.h"
#include "scenes/menu/MenuWidgets.h"
#include "scenes/menu/ScreenTransitions.h"

namespace scenes::menu {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Sprite;
using engine::Vec2;
namespace theme = engine::theme;

// Positions below are measured from the card's centre, so its edges lie at x = -560 and 560 and y
// = -320 and 320. The wheel reaches from x = -505 to -75, and the grade bar from -10 to 510.
constexpr Vec2 kCardSize{1120, 640};
constexpr float kWheelRadius = 215;
constexpr Vec2 kWheelCentre{-290, 10};
constexpr float kFiguresX = 250;
constexpr Vec2 kGradeBarSize{520, 30};
constexpr float kGradeBarY = -90;

const Color kOutfield = Color::Hex(0x2f7a3a);
const Color kInfield = Color::Hex(0x3b8f47);
const Color kPitch = Color::Hex(0xc9b27a);
// Too early, okay, good, perfect, too late.
Color GradeColor(int g) { return Color::Hex(kGradeLooks[static_cast<size_t>(g)].rgb); }

// Draws the field, then leaves an empty rect at its centre for the shot lines. The radius given to
// the listener is the one the outfield is drawn with; if the two differed, lines scaled by it
// would stop short of the rope or cross it.
void BuildWheel(GameObject& card, InningsSummaryListner& summary) {
    Disc(card, "Outfield", kWheelCentre, kWheelRadius * 2, kOutfield);
    Ring(card, "Rope", kWheelCentre, kWheelRadius * 2, 3, Color::Hex(0xffffff, 0.85f));
    Disc(card, "Infield", kWheelCentre, kWheelRadius, kInfield);
    // The strip is 44 tall and its centre is raised by half of that, so its lower end rests on the
    // wheel's centre, where the crease disc goes.
    engine::Image& pitch = engine::UiFactory::CreateImage(card, "Pitch", kWheelCentre + Vec2(0, 22), Vec2(14, 44));
    pitch.color = kPitch;
    pitch.raycastTarget = false;
    // The rect has no size of its own and serves as an origin. It is made after the field and
    // before the crease, which fixes its place among the card's children.
    engine::UiRect& lines = engine::UiFactory::CreateRect(card, "WagonWheel", kWheelCentre, Vec2(0));
    summary.wheel = lines;
    summary.wheelRadius = kWheelRadius;
    Disc(card, "Crease", kWheelCentre, 10, Color::Hex(0xffffff));
    // What the colours mean, under the wheel.
    struct Key {
        const char* text;
        Color color;
    };
    // The swatches ask WagonWheel::ColorFor instead of repeating colour values, so a change to
    // that palette reaches this key too.
    const Key keys[] = {{"1", WagonWheel::ColorFor(1, false, false)},
                        {"2", WagonWheel::ColorFor(2, false, false)},
                        {"3+", WagonWheel::ColorFor(3, false, false)},
                        {"FOUR", WagonWheel::ColorFor(4, true, false)},
                        {"SIX", WagonWheel::ColorFor(6, false, true)}};
    // Five entries 90 apart start at x = -490 and end at -130. A caption covers x + 10 to x + 70,
    // and the next swatch begins at x + 82, so entries do not touch.
    float x = kWheelCentre.x - 200;
    for (const Key& key : keys) {
        Disc(card, std::string("Key") + key.text, Vec2(x, -kCardSize.y / 2 + 44), 16, key.color);
        Label(card, std::string("KeyText") + key.text, key.text, Vec2(x + 40, -kCardSize.y / 2 + 44), Vec2(60, 24),
              theme::kSmallFontSize, theme::kTextMuted);
        x += 90;
    }
}

// Places a small caption above a large value and returns the value's text, which the caller keeps
// so that it can be rewritten later.
engine::Text& Figure(GameObject& card, const char* name, const char* caption, Vec2 at) {
    // A figure's column is narrower than the 180 between columns, so neighbours never touch.
    constexpr float kColumn = 168;
    Caption(card, std::string(name) + "Caption", caption, at + Vec2(0, 26), kColumn);
    return Label(card, name, "0", at - Vec2(0, 8), Vec2(kColumn, 44), theme::kHeadingFontSize, theme::kText, true);
}

void BuildFigures(GameObject& card, InningsSummaryListner& summary) {
    // The columns are centred at x = 70, 250 and 430 and the rows at y = 170 and 70. With columns
    // 168 wide the last one ends at 514, inside the card's edge at 560.
    const float top = 170, row = 100, dx = 180;
    summary.runsText = Figure(card, "Runs", "RUNS", Vec2(kFiguresX - dx, top));
    summary.ballsText = Figure(card, "Balls", "BALLS", Vec2(kFiguresX, top));
    summary.strikeRateText = Figure(card, "StrikeRate", "STRIKE RATE", Vec2(kFiguresX + dx, top));
    summary.foursText = Figure(card, "Fours", "FOURS", Vec2(kFiguresX - dx, top - row));
    summary.sixesText = Figure(card, "Sixes", "SIXES", Vec2(kFiguresX, top - row));
    summary.bestText = Figure(card, "BestShot", "BEST SHOT", Vec2(kFiguresX + dx, top - row));
}

// Makes one coloured segment per grade inside the bar, and under the bar a swatch, a name and a
// count for the same grade. Segment, count and colour share the index g, so the order of
// kGradeLooks must match the order of the grades in InningsLog.
void BuildGradeBar(GameObject& card, InningsSummaryListner& summary) {
    Caption(card, "GradesCaption", "TIMING", Vec2(kFiguresX, kGradeBarY + 44), 300);
    engine::Image& bar = engine::UiFactory::CreateImage(card, "GradeBar", Vec2(kFiguresX, kGradeBarY), kGradeBarSize);
    bar.color = theme::kPanelRaised;
    bar.raycastTarget = false;
    summary.gradeBar = bar.gameObject().GetComponent<engine::UiRect>();
    const float cell = kGradeBarSize.x / InningsLog::kGrades;
    for (int g = 0; g < InningsLog::kGrades; ++g) {
        // Segments start with zero width at the bar's centre. The listener gets the bar's rect as
        // well as the segments, which is what is needed to size and place them.
        engine::Image& segment = engine::UiFactory::CreateImage(
            bar.gameObject(), std::string("Grade") + std::to_string(g), Vec2(0), Vec2(0, kGradeBarSize.y));
        segment.color = GradeColor(g);
        segment.raycastTarget = false;
        summary.gradeSegments[static_cast<size_t>(g)] = segment;
        // Centre of cell g. With five grades a cell is 104 wide, so the centres run from 42 for
        // the first grade to 458 for the last.
        const float x = kFiguresX - kGradeBarSize.x / 2 + cell * (static_cast<float>(g) + 0.5f);
        Disc(card, std::string("GradeKey") + std::to_string(g), Vec2(x - 40, kGradeBarY - 38), 12, GradeColor(g));
        Label(card, std::string("GradeName") + std::to_string(g), kGradeLooks[static_cast<size_t>(g)].name,
              Vec2(x + 6, kGradeBarY - 38), Vec2(cell - 30, 22), 14, theme::kTextMuted);
        summary.gradeCounts[static_cast<size_t>(g)] =
            Label(card, std::string("GradeCount") + std::to_string(g), "0", Vec2(x, kGradeBarY - 66), Vec2(cell, 28),
                  theme::kBodyFontSize, theme::kText, true);
    }
}

}  // namespace

void BuildInningsSummaryScreen(GameObject& screen) {
    Fill(screen, Sprite::Box("scrim"), theme::kScrim);
    engine::Image& cardImage = engine::UiFactory::CreatePanel(screen, "Panel", Vec2(0), kCardSize);
    GameObject& card = cardImage.gameObject();
    PopIn(card);
    auto& summary = screen.AddComponent<InningsSummaryListner>();
    summary.headingText = Label(card, "Title", "INNINGS SUMMARY", Vec2(0, kCardSize.y / 2 - 40),
                                Vec2(kCardSize.x - 80, 48), theme::kHeadingFontSize, theme::kGold, true);
    BuildWheel(card, summary);
    BuildFigures(card, summary);
    BuildGradeBar(card, summary);
    // Back to the screen it was opened over (a result screen), which is still showing.
    engine::Button& back = icons::Adorn(TextButton(card, "BackButton", "BACK", Vec2(kFiguresX, -kCardSize.y / 2 + 56),
                                                   Vec2(220, 64), theme::kPanelRaised),
                                        "back");
    // The click handler keeps its own Ref and tests it before use, so a click does nothing once
    // the Ref is empty. The screen is switched off, not destroyed, and can be shown again.
    engine::Ref<GameObject> self(screen);
    back.onClick.AddListener([self] {
        if (self) self->SetActive(false);
    });
}

}  // namespace scenes::menu
