#pragma once
// The innings summary screen: fills itself from the innings just played every time it
// is shown, with the wagon wheel, the bar of the five grades and the innings' figures.
#include <array>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "game/records/InningsLog.h"
#include "game/records/WagonWheel.h"

class InningsSummaryListner : public engine::Component {
public:
    engine::Ref<engine::UiRect> wheel;  // centred on the crease
    float wheelRadius = 200;            // canvas units to the rope
    engine::Ref<engine::Text> headingText, runsText, ballsText, strikeRateText, foursText, sixesText, bestText;
    engine::Ref<engine::UiRect> gradeBar;
    std::array<engine::Ref<engine::Image>, InningsLog::kGrades> gradeSegments;
    std::array<engine::Ref<engine::Text>, InningsLog::kGrades> gradeCounts;

    void OnEnable() override;
    void Fill(const InningsLog::Innings& innings);
    // The lines drawn for the innings shown.
    const std::vector<engine::Ref<engine::GameObject>>& lines() const { return lines_; }

private:
    void DrawWheel(const InningsLog::Innings& innings);
    void DrawGrades(const InningsLog::Innings& innings);
    void Mark(const WagonWheel::Line& line, const std::string& name);
    std::vector<engine::Ref<engine::GameObject>> lines_;
};
