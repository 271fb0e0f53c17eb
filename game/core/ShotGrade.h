#pragma once
// How a tap was timed, by the ball's distance from the measuring point, and the names a
// grade goes by outside the code: the routine that carries out its shot (the bindings
// call it by that name) and the commentary indication the force chooser reads.
#include <optional>
#include <string_view>

enum class ShotGrade { TooEarly, Okay, Good, Perfect, Late };

// "PerfectShot", "GoodShot", "OkayShot", "TooEarlyShot" or "LateShot".
const char* ShotRoutine(ShotGrade grade);
// "Perfect", "Good" or "Ok" for a struck ball; "" for a miss.
const char* CommentaryGrade(ShotGrade grade);
// The struck grade a commentary indication names; none for anything else.
std::optional<ShotGrade> GradeOfCommentary(std::string_view indication);
