#pragma once
// The player's answer to the consent dialog, kept with the save: whether adverts may be
// personalised. Until an answer is stored nothing is told to the advert service, and the
// analytics service keeps its events in the local log only (marked as held).
#include <optional>

namespace ConsentRecord {

// The stored answer, or none before the player has answered.
std::optional<bool> Stored();
// Stores the answer (and that the dialog was answered), saves, and lets the analytics go.
void Store(bool agreed);
// Tells the advert service the stored answer; nothing when there is none.
void Apply();
// Whether analytics events (and crash reports) may leave the device: once an answer is stored.
bool AnalyticsMayGo();
// Tells the analytics service whether it may send.
void ApplyToAnalytics();

}  // namespace ConsentRecord
