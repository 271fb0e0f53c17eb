#pragma once
// The career statistics screen: one column of figures per mode, read from the save
// every time it is shown (and after a reset).
#include <array>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/records/CareerStats.h"

class StatisticsListner : public engine::Component {
public:
    // The figures' rows, top to bottom: innings, runs, balls, best, average, strike
    // rate, fours, sixes, then the share of each grade (too early .. too late).
    static constexpr int kRows = 8 + InningsLog::kGrades;
    // cells[mode][row], the modes in CareerStats::kModes order.
    std::array<std::array<engine::Ref<engine::Text>, kRows>, CareerStats::kModes.size()> cells;

    // The tournament record: titles, matches, runs, highest score, sixes.
    engine::Ref<engine::Text> tournamentRecord;

    void OnEnable() override { Refresh(); }
    void Refresh();
};
