/*
 * Turns the stored text size, a percentage, into the engine's text scale: 125 becomes 1.25, an
 * unlisted value 1.0.
 */
#include "game/ui/AccessibilityStart.h"

#include "engine/ui/TextScale.h"
#include "game/core/Constants.h"
#include "game/core/PrefKeys.h"

int AccessibilityStart::StoredTextSize() {
    const int stored = Constants::GetPref(PrefKeys::TextSize);
    return stored == 125 || stored == 150 ? stored : 100;
}

void AccessibilityStart::ApplyTextSize() { engine::text_scale::Set(static_cast<float>(StoredTextSize()) / 100.0f); }
