/*
 * Keeps one process-wide factor, initially 1; setting 3 stores 2.
 */
#include "engine/ui/TextScale.h"

#include <algorithm>

namespace engine::text_scale {
namespace {
float factor_ = 1;
}

float Get() { return factor_; }
void Set(float factor) { factor_ = std::clamp(factor, 1.0f, 2.0f); }

}  // namespace engine::text_scale
