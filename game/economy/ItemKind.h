#pragma once
// The three kinds of item on the customization screen, numbered as its kind tabs are,
// with the stored keys and trace names of each.
#include <string>
#include <string_view>

enum class ItemKind : int { Player = 0, Kit = 1, Bat = 2 };

namespace ItemKeys {

std::string_view TraceName(ItemKind kind);  // "player", "kit", "bat"
std::string Owned(ItemKind kind, int n);    // "Player" + n ...: 1 when owned
std::string Steps(ItemKind kind, int n);    // "Ad_Players" + n ...: unlock steps so far
std::string_view Selected(ItemKind kind);   // "SelectedPlayer" ...
// The name an unlock is reported under: "Player", "Kit" or "Bat".
std::string_view ItemName(ItemKind kind);

// {"ev":"item","kind":..,"index":n,"op":op} with op "unlock", "equip" or "step".
void Trace(ItemKind kind, int n, std::string_view op);

}  // namespace ItemKeys
