/*
 * Credits a result screen's coins and traces the payment after the save commits.
 */
#include "game/modes/ResultPayout.h"

#include <string>

#include "engine/core/Trace.h"
#include "engine/save/PlayerPrefs.h"
#include "game/economy/Coins.h"

namespace ResultPayout {

void Pay(int screen, int coins, std::string_view kind, std::string_view paidFor) {
    if (coins > 0) Coins::Credit(coins, kind);
    // Owns a copy of paidFor, as the viewed text may be gone by then.
    engine::PlayerPrefs::AfterCommit([screen, coins, paidFor = std::string(paidFor)] {
        engine::Trace::Event("result", {{"screen", screen}, {"coins", coins}, {"for", paidFor}});
    });
}

}  // namespace ResultPayout
