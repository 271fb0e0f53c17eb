/*
 * Copies the saved career figures and the tournament record into text cells. Refresh reads one
 * mode at a time, formats its figures into a row array and writes that array down the mode's
 * column, skipping cells that are not set.
 */
#include "game/menus/StatisticsListner.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "game/tournament/TournamentStore.h"

namespace {

std::string OneDecimal(float v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", static_cast<double>(v));
    return text;
}

// Each share is rounded on its own, so a column need not add up to 100: three shares of one third
// show as 33% each, 99% in all.
std::string Percent(float share) { return std::to_string(std::lround(share * 100)) + "%"; }

}  // namespace

void StatisticsListner::Refresh() {
    for (size_t m = 0; m < CareerStats::kModes.size(); ++m) {
        const CareerStats::Figures f = CareerStats::Read(CareerStats::kModes[m]);
        std::array<std::string, kRows> values = {
            std::to_string(f.innings), std::to_string(f.runs),     std::to_string(f.balls), std::to_string(f.best),
            OneDecimal(f.Average()),   OneDecimal(f.StrikeRate()), std::to_string(f.fours), std::to_string(f.sixes)};
        // The initialiser above fills rows 0 to 7, so grade 0 lands in row 8 and the last grade in
        // row kRows - 1.
        for (int g = 0; g < InningsLog::kGrades; ++g) values[static_cast<size_t>(8 + g)] = Percent(f.GradeShare(g));
        for (size_t r = 0; r < values.size(); ++r)
            if (engine::Text* cell = cells[m][r].get()) cell->text = values[r];
    }
    if (engine::Text* record = tournamentRecord.get()) {
        const TournamentStore::Record t = TournamentStore::ReadRecord();
        record->text = "Titles " + std::to_string(t.titles) + "   Matches " + std::to_string(t.matches) + "\nRuns " +
                       std::to_string(t.runs) + "   Highest " + std::to_string(t.best) + "   Sixes " +
                       std::to_string(t.sixes);
    }
}
