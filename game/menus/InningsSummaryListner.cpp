/*
 * Fills the innings summary from the log whenever the panel is enabled. Fill writes the figures,
 * then redraws the wagon wheel and the grade bar. The wheel's strokes and marks are created anew
 * each time and remembered in lines_, so the next fill can destroy them; the bar's segments are
 * lasting objects that are only resized, moved and hidden.
 */
#include "game/menus/InningsSummaryListner.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "engine/core/World.h"
#include "engine/ui/UiFactory.h"
#include "game/records/WagonWheel.h"

namespace {

constexpr float kLineWidth = 4;
constexpr float kMarkSize = 26;

std::string OneDecimal(float v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", static_cast<double>(v));
    return text;
}

void Set(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (label) label->text = text;
}

}  // namespace

void InningsSummaryListner::OnEnable() { Fill(InningsLog::Current()); }

void InningsSummaryListner::Fill(const InningsLog::Innings& innings) {
    Set(headingText, innings.over ? "INNINGS SUMMARY" : "INNINGS SO FAR");
    Set(runsText, std::to_string(innings.runs));
    Set(ballsText, std::to_string(innings.balls));
    Set(strikeRateText, OneDecimal(innings.StrikeRate()));
    Set(foursText, std::to_string(innings.fours));
    Set(sixesText, std::to_string(innings.sixes));
    Set(bestText, OneDecimal(innings.bestMetres) + " m");
    DrawWheel(innings);
    DrawGrades(innings);
}

void InningsSummaryListner::DrawWheel(const InningsLog::Innings& innings) {
    // Without this a second fill would stack its wheel on top of the first.
    for (auto& line : lines_)
        if (line) world().Destroy(*line);
    lines_.clear();
    if (!wheel) return;
    int n = 0;
    const std::vector<WagonWheel::Line> shots = WagonWheel::Lines(innings);
    for (const WagonWheel::Line& line : shots) {
        const float length = line.reach * wheelRadius;
        const std::string name = "Shot" + std::to_string(++n);
        engine::Image& stroke = engine::UiFactory::CreateImage(wheel->gameObject(), name, engine::Vec2(0),
                                                               engine::Vec2(kLineWidth, length));
        stroke.color = line.color;
        stroke.raycastTarget = false;
        engine::UiRect& rect = *stroke.gameObject().GetComponent<engine::UiRect>();
        // Drawn up from the crease, then turned: straight down the ground is up the screen.
        rect.SetPivot(engine::Vec2(0.5f, 0));
        rect.SetAnchoredPosition(engine::Vec2(0));
        // Positive turns run anticlockwise, so the minus sign leans positive angles to the right,
        // matching the sine in Mark.
        rect.transform().SetLocalEulerAngles(engine::Vec3(0, 0, -line.angleDegrees));
        lines_.emplace_back(stroke.gameObject());
    }
    // The boundaries' marks over every line, the sixes' over the fours'.
    for (int kind : {4, 6}) {
        // Unmarked shots are counted too, so a mark shares its line's number: a six off the third
        // shot is "Shot3Mark".
        n = 0;
        for (const WagonWheel::Line& line : shots) {
            ++n;
            if (line.mark == kind) Mark(line, "Shot" + std::to_string(n) + "Mark");
        }
    }
}

void InningsSummaryListner::Mark(const WagonWheel::Line& line, const std::string& name) {
    const float length = line.reach * wheelRadius;
    const float a = line.angleDegrees * 0.01745329f;  // radians per degree
    // The angle is measured from straight up, hence sine for x and cosine for y: 90 degrees at
    // length 100 ends at (100, 0).
    const engine::Vec2 end(std::sin(a) * length, std::cos(a) * length);
    engine::Image& mark = engine::UiFactory::CreateImage(wheel->gameObject(), name, end, engine::Vec2(kMarkSize));
    mark.sprite = engine::Sprite::Circle("summary_mark");
    mark.color = line.color;
    mark.raycastTarget = false;
    engine::Text& label = engine::UiFactory::CreateText(mark.gameObject(), "Runs", std::to_string(line.mark),
                                                        engine::Vec2(0), engine::Vec2(kMarkSize), 16);
    label.color = engine::Color::Hex(0x10131a);
    // The label is created under the mark, so only the mark is listed.
    lines_.emplace_back(mark.gameObject());
}

void InningsSummaryListner::DrawGrades(const InningsLog::Innings& innings) {
    int total = 0;
    for (int count : innings.grades) total += count;
    const float width = gradeBar ? gradeBar->size().x : 0;
    // Segments are laid from the bar's left end. At width 300, counts of 1, 0 and 2 get widths
    // 100, 0 and 200, starting at -150, -50 and -50.
    float left = -width / 2;
    for (size_t g = 0; g < gradeSegments.size(); ++g) {
        // Segments, count labels and logged grades share one index, so their orders must agree.
        const int count = innings.grades[g];
        Set(gradeCounts[g], std::to_string(count));
        engine::Image* segment = gradeSegments[g].get();
        if (!segment) continue;
        // An innings with no graded shots has a total of 0; the check avoids dividing by it and
        // leaves every segment hidden.
        const float share = total > 0 ? static_cast<float>(count) / static_cast<float>(total) : 0;
        auto* rect = segment->gameObject().GetComponent<engine::UiRect>();
        segment->gameObject().SetActive(share > 0);
        if (!rect) continue;
        rect->SetPivot(engine::Vec2(0, 0.5f));
        rect->SetSizeDelta(engine::Vec2(share * width, rect->sizeDelta().y));
        rect->SetAnchoredPosition(engine::Vec2(left, 0));
        left += share * width;
    }
}
