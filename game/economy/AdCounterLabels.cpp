/*
 * Sets up the stored advert counts and writes them into labels as progress, such as "2/5" for two
 * watched of five required.
 */
#include "game/economy/AdCounterLabels.h"

#include "engine/save/PlayerPrefs.h"
#include "game/core/Constants.h"
#include "game/core/PrefKeys.h"

namespace AdCounterLabels {

// Writes only where the key is absent, so calling it again keeps the counts already earned.
void StartCounts(std::string_view prefix, size_t offers) {
    for (int i = 0; i < static_cast<int>(offers); ++i)
        if (!engine::PlayerPrefs::HasKey(PrefKeys::Counter(prefix, i)))
            Constants::SetPrefs(PrefKeys::Counter(prefix, i), 0);
}

void Show(const std::vector<engine::Ref<engine::Text>>& labels, const std::vector<int>& required,
          const std::function<std::string(int)>& keyOf) {
    // An empty label is skipped without shifting the others, since label, key and requirement
    // share the index i.
    for (int i = 0; i < static_cast<int>(labels.size()); ++i)
        if (labels[static_cast<size_t>(i)])
            labels[static_cast<size_t>(i)]->text =
                std::to_string(Constants::GetPref(keyOf(i))) + "/" + std::to_string(At(required, i));
}

// The bounds check lets Show take more labels than requirements; the extra ones read "/0".
int At(const std::vector<int>& values, int i) {
    return i >= 0 && i < static_cast<int>(values.size()) ? values[static_cast<size_t>(i)] : 0;
}

}  // namespace AdCounterLabels
