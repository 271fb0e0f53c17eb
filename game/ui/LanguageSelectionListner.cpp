/*
 * Keeps the ticks and the stored language index in step: enabling reads the store, choosing
 * updates both, and a choice outside checkBoxes changes neither.
 */
#include "game/ui/LanguageSelectionListner.h"

#include "game/core/Constants.h"
#include "game/core/PrefKeys.h"

void LanguageSelectionListner::Tick(int index) {
    for (size_t i = 0; i < checkBoxes.size(); ++i)
        if (checkBoxes[i]) checkBoxes[i]->SetActive(static_cast<int>(i) == index);
}

void LanguageSelectionListner::OnEnable() { Tick(Constants::GetPref(PrefKeys::LanguageIndex)); }

void LanguageSelectionListner::SelectLanguage(int index) {
    if (index < 0 || index >= static_cast<int>(checkBoxes.size())) return;
    Tick(index);
    Constants::SetPrefs(PrefKeys::LanguageIndex, index);
}
