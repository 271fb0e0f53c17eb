/*
 * Keeps career totals for each mode in the stored preferences and traces a summary whenever an
 * innings ends. The same innings can end more than once, when it is carried on after a revive, so
 * InningsEnded adds only what is new since the copy in gCounted, and gShotsTraced does the same
 * for the traced shots. Read returns a mode's totals and Reset sets them to 0. ForgetInnings
 * clears only the two in-memory markers and leaves the stored totals alone.
 */
#include "game/records/CareerStats.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Trace.h"
#include "game/core/Constants.h"
#include "game/core/PrefKeys.h"

namespace CareerStats {
namespace {

// Indexed by grade number, so the order must match the grades array of InningsLog.
constexpr const char* kGradeNames[InningsLog::kGrades] = {"TOO EARLY", "OKAY", "GOOD", "PERFECT", "TOO LATE"};

std::string GradeFigure(int g) { return "Grade" + std::to_string(g); }

int Get(std::string_view mode, std::string_view figure) { return Constants::GetPref(PrefKeys::Career(mode, figure)); }
void Add(std::string_view mode, std::string_view figure, int amount) {
    // A zero amount writes nothing, which lets InningsEnded pass every difference without testing
    // it.
    if (amount != 0) Constants::SetPrefs(PrefKeys::Career(mode, figure), Get(mode, figure) + amount);
}

// What the current innings had when its figures were last added.
InningsLog::Innings gCounted;

// One decimal place: 12.34 becomes 12.3.
double Rounded(double v) { return std::round(v * 10.0) / 10.0; }

// How many of the current innings' scoring shots its summaries have written so far.
size_t gShotsTraced = 0;

// The innings' totals so far, with only the scoring shots no earlier summary of it wrote:
// an innings carried on after revive after revive writes each shot once.
void TraceSummary(const InningsLog::Innings& innings, size_t shotsBefore) {
    if (!engine::Trace::enabled()) return;
    nlohmann::ordered_json grades = nlohmann::ordered_json::object();
    for (int g = 0; g < InningsLog::kGrades; ++g) grades[kGradeNames[g]] = innings.grades[static_cast<size_t>(g)];
    nlohmann::ordered_json shots = nlohmann::ordered_json::array();
    // The start is capped at the list's size, so a marker beyond the end gives an empty list.
    for (size_t i = std::min(shotsBefore, innings.shots.size()); i < innings.shots.size(); ++i) {
        const InningsLog::Shot& s = innings.shots[i];
        shots.push_back(nlohmann::ordered_json{{"angle", Rounded(s.angleDegrees)},
                                               {"m", Rounded(s.metres)},
                                               {"runs", s.runs},
                                               {"kind", s.six    ? "six"
                                                        : s.four ? "four"
                                                                 : "run"}});
    }
    // The totals cover the whole innings but the shots only the new ones; shotsBefore says how
    // many came in earlier summaries.
    engine::Trace::Event("summary", {{"mode", innings.mode},
                                     {"runs", innings.runs},
                                     {"balls", innings.balls},
                                     {"strikeRate", Rounded(innings.StrikeRate())},
                                     {"fours", innings.fours},
                                     {"sixes", innings.sixes},
                                     {"best", Rounded(innings.bestMetres)},
                                     {"grades", grades},
                                     {"shotsBefore", shotsBefore},
                                     {"shots", shots}});
}

}  // namespace

float Figures::GradeShare(int g) const {
    int total = 0;
    for (int n : grades) total += n;
    // No graded swings, or a grade out of range, gives 0 and avoids dividing by zero. With counts
    // 1, 2, 3, 4 and 0, grade 3 has a share of 0.4.
    return total > 0 && g >= 0 && g < InningsLog::kGrades
               ? static_cast<float>(grades[static_cast<size_t>(g)]) / static_cast<float>(total)
               : 0;
}

Figures Read(std::string_view mode) {
    Figures f;
    f.innings = Get(mode, "Innings");
    f.runs = Get(mode, "Runs");
    f.balls = Get(mode, "Balls");
    f.best = Get(mode, "Best");
    f.fours = Get(mode, "Fours");
    f.sixes = Get(mode, "Sixes");
    for (int g = 0; g < InningsLog::kGrades; ++g) f.grades[static_cast<size_t>(g)] = Get(mode, GradeFigure(g));
    return f;
}

void Reset() {
    for (std::string_view mode : kModes) {
        // These names must match the ones Read and InningsEnded use, or a figure would survive the
        // reset.
        for (std::string_view figure : {"Innings", "Runs", "Balls", "Best", "Fours", "Sixes"})
            if (Get(mode, figure) != 0) Constants::SetPrefs(PrefKeys::Career(mode, figure), 0);
        for (int g = 0; g < InningsLog::kGrades; ++g)
            if (Get(mode, GradeFigure(g)) != 0) Constants::SetPrefs(PrefKeys::Career(mode, GradeFigure(g)), 0);
    }
}

void InningsEnded() {
    const bool first = InningsLog::End();
    const InningsLog::Innings& now = InningsLog::Current();
    // A new innings starts from empty markers, so its full figures are added below.
    if (first) {
        gCounted = InningsLog::Innings{};
        gShotsTraced = 0;
    }
    TraceSummary(now, gShotsTraced);
    // Moved on only after the summary has used the old value.
    gShotsTraced = now.shots.size();
    const std::string& mode = now.mode;
    // An innings in a mode outside kModes is traced but adds nothing to the career.
    if (std::find(kModes.begin(), kModes.end(), mode) == kModes.end()) return;
    Add(mode, "Innings", first ? 1 : 0);
    // An innings that ends on 20 and, once revived, on 32 adds 20 and then 12, which makes 32 and
    // not 52.
    Add(mode, "Runs", now.runs - gCounted.runs);
    Add(mode, "Balls", now.balls - gCounted.balls);
    Add(mode, "Fours", now.fours - gCounted.fours);
    Add(mode, "Sixes", now.sixes - gCounted.sixes);
    for (int g = 0; g < InningsLog::kGrades; ++g)
        Add(mode, GradeFigure(g), now.grades[static_cast<size_t>(g)] - gCounted.grades[static_cast<size_t>(g)]);
    // The best is a maximum, not a sum, so it is compared with the whole innings' runs.
    if (now.runs > Get(mode, "Best")) Constants::SetPrefs(PrefKeys::Career(mode, "Best"), now.runs);
    // Copied last, since each difference above needs the previous figures.
    gCounted = now;
}

void ForgetInnings() {
    gCounted = InningsLog::Innings{};
    gShotsTraced = 0;
}

}  // namespace CareerStats
