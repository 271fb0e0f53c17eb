/*
 * Turns a step's single argument into a skill, or into nothing when it is unusable.
 */
#include "app/script/PlayStep.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>

namespace app::script {

std::optional<float> PlaySkill(const StepArguments& args) {
    errno = 0;
    char* end = nullptr;
    const std::string text = args.words.size() == 1 ? args.words[0] : std::string();
    const double skill = std::strtod(text.c_str(), &end);
    // An empty text also ends at '\0', and NaN passes both range comparisons, so each has its own
    // test.
    if (text.empty() || *end != '\0' || errno != 0 || !std::isfinite(skill) || skill < 0 || skill > 1)
        return std::nullopt;
    return static_cast<float>(skill);
}

}  // namespace app::script
