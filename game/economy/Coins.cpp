#include "game/economy/Coins.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "engine/core/Trace.h"
#include "engine/core/World.h"
#include "engine/save/PlayerPrefs.h"
#include "game/core/Constants.h"
#include "game/core/PrefKeys.h"
#include "game/ui/TopBarManager.h"

namespace Coins {
namespace {

// The balance stops at the ends of a 32-bit count instead of wrapping round.
int Saturated(int64_t value) {
    return static_cast<int>(
        std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

void Change(int delta, std::string_view kind) {
    const int before = Constants::GetPref(PrefKeys::TotalCash);
    const int balance = Saturated(static_cast<int64_t>(before) + delta);
    Constants::SetPrefs(PrefKeys::TotalCash, balance);
    // The change as stored, once the action it is part of is on disk.
    engine::PlayerPrefs::AfterCommit([applied = balance - before, balance, kind = std::string(kind)] {
        engine::Trace::Event("coins", {{"delta", applied}, {"balance", balance}, {"kind", kind}});
    });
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
    labelsStale.Emit();
    if (engine::World* world = engine::World::Current())
        for (TopBarManager* bar : world->FindObjectsOfType<TopBarManager>(true)) bar->SetCash();
}

}  // namespace Coins
