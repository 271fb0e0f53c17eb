/*
 * Maps each shot grade to its two outside names through one table, and maps commentary text back
 * to a grade. Both directions read kNames, so a new grade needs its row there.
 */
#include "game/core/ShotGrade.h"

namespace {

struct GradeNames {
    ShotGrade grade;
    const char* routine;
    const char* commentary;
};

constexpr GradeNames kNames[] = {
    {ShotGrade::TooEarly, "TooEarlyShot", ""}, {ShotGrade::Okay, "OkayShot", "Ok"},
    {ShotGrade::Good, "GoodShot", "Good"},     {ShotGrade::Perfect, "PerfectShot", "Perfect"},
    {ShotGrade::Late, "LateShot", ""},
};

const GradeNames& NamesOf(ShotGrade grade) {
    for (const GradeNames& names : kNames)
        if (names.grade == grade) return names;
    // A grade without a row falls back to the TooEarly names.
    return kNames[0];
}

}  // namespace

const char* ShotRoutine(ShotGrade grade) { return NamesOf(grade).routine; }

const char* CommentaryGrade(ShotGrade grade) { return NamesOf(grade).commentary; }

std::optional<ShotGrade> GradeOfCommentary(std::string_view indication) {
    // TooEarly and Late both have empty commentary, so without this check an empty indication
    // would come back as TooEarly.
    if (indication.empty()) return std::nullopt;
    for (const GradeNames& names : kNames)
        if (indication == names.commentary) return names.grade;
    return std::nullopt;
}
