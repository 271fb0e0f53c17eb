#pragma once
// How every offer asks for a rewarded advert: it has stored its own context, then names
// its reward kind here; the advert controller shows a rewarded advert, or the player sees
// the no-advert popup.
#include <string_view>

namespace RewardedRequest {
void Ask(std::string_view kind);
}
