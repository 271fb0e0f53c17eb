#pragma once
// How a result screen pays: the coins go into "TotalCash" through the one coin balance,
// and the payment goes to the trace as {"ev":"result","screen":N,"coins":C,"for":F}, F being
// "match" (the screen's own payout as it opens, 0 when nothing is won) or "double".
#include <string_view>

namespace ResultPayout {

void Pay(int screen, int coins, std::string_view kind, std::string_view paidFor = "match");

}  // namespace ResultPayout
