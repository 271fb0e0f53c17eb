#pragma once
// The coin balance: "TotalCash" in the preference store, with no copy in memory. Every
// change is a read-modify-write through the store, stops at the 32-bit limits instead of
// wrapping, refreshes every coin label and goes to the trace as
// {"ev":"coins","delta":..,"balance":..,"kind":..} (the change as stored) once the
// transaction it belongs to has committed.
#include <string_view>

#include "game/core/Signal.h"

namespace Coins {

int Balance();
// Adds `amount` (at least 0); `kind` says what paid it. Returns the new balance.
int Credit(int amount, std::string_view kind);
// Takes `price` when the balance covers it (a balance equal to the price may buy);
// false and nothing changed otherwise.
bool Debit(int price, std::string_view kind);
// Rewrites the coin labels of the gameplay interface (through labelsStale) and of every
// top bar from the store.
void RefreshDisplays();
inline Signal<> labelsStale;

}  // namespace Coins
