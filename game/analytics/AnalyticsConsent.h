#pragma once
// The one place the player's privacy answer gates the advert analytics and the
// crash-report switch: while it says no, VelqAnalysisManager sends nothing and leaves
// crash reports off. The consent dialog owns the answer; until it is joined here the
// gate stands open, as it always has.
namespace analytics {

// A stored answer exists and it allows analytics.
bool ConsentAllowsAnalytics();

}  // namespace analytics
