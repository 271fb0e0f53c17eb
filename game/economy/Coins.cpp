/*
 * Credit and Debit both go through Change, which stores the new balance, traces it and refreshes
 * the labels, in that order because the labels are rewritten from the store.
 */
#include "game/economy/Coins.h"

#include <string>

#include "engine/core/Trace.h"
#include "engine/core/World.h"
#include "game/gameplay/Constants.h"
#include "game/gameplay/PrefKeys.h"
#include "game/modes/UIManager.h"
#include "game/ui/MenuManager.h"
#include "game/ui/TopBarManager.h"

namespace Coins {
namespace {

void Change(int delta, std::string_view kind) {
    const int balance = Constants::GetPref(PrefKeys::TotalCash) + delta;
    Constants::SetPrefs(PrefKeys::TotalCash, balance);
    engine::Trace::Event("coins", {{"delta", delta}, {"balance", balance}, {"kind", std::string(kind)}});
    RefreshDisplays();
}

}  // namespace

int Balance() { return Constants::GetPref(PrefKeys::TotalCash); }

int Credit(int amount, std::string_view kind) {
    // Credit(-50) leaves the balance as it is, yet still traces a delta of 0.
    if (amount < 0) amount = 0;
    Change(amount, kind);
    return Balance();
}

bool Debit(int price, std::string_view kind) {
    // A negative price is refused because subtracting it would add coins. A price of 0 passes with
    // a balance of 0.
    if (price < 0 || Balance() < price) return false;
    Change(-price, kind);
    return true;
}

void RefreshDisplays() {
    if (UIManager* ui = MenuManager::GameplayUI()) ui->ResetAllCashTexts();
    if (engine::World* world = engine::World::Current())
        for (TopBarManager* bar : world->FindObjectsOfType<TopBarManager>(true)) bar->SetCash();
}

}  // namespace Coins
