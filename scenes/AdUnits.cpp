/*
 * Supplies advert data: one set of unit ids shared by the whole program, and the title and text
 * pairs of the house creatives.
 */
#include "scenes/AdUnits.h"

namespace scenes {

// Returns a reference, so a change by one caller is seen by all.
AdUnitIds& AdvertIds() {
    static AdUnitIds ids;
    return ids;
}

std::vector<std::pair<std::string, std::string>> HouseCreatives() {
    return {
        {"BEAT YOUR BEST", "One wicket. No ball limit. How far can you go?"},
        {"FIVE OVERS MATCH", "Thirty balls to chase down a target"},
        {"SINGLE WICKET", "Pay the fee, beat your rival, take the pot"},
        {"NEW BATS IN THE STORE", "Unlock a bat that sends it over the rope"},
        {"POWER HITTING", "Out-hit three rivals in the power-hitting contest"},
    };
}

}  // namespace scenes
