#pragma once
// What the advert-watching counters share: their stored counts start at 0, and each
// offer's label reads watched/required.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace AdCounterLabels {

// Writes 0 under prefix + i for each offer whose key is absent.
void StartCounts(std::string_view prefix, size_t offers);
// Label i = count of offer i (the stored value under keyOf(i)), "/", required[i].
void Show(const std::vector<engine::Ref<engine::Text>>& labels, const std::vector<int>& required,
          const std::function<std::string(int)>& keyOf);
// required[i], or 0 past its end.
int At(const std::vector<int>& values, int i);

}  // namespace AdCounterLabels
