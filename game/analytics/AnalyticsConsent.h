#pragma once
// The one place the player's privacy answer gates the advert analytics and the
// crash-report switch: until the player has answered the consent dialog,
// VelqAnalysisManager sends nothing and leaves crash reports off.
namespace analytics {

// The consent dialog has a stored answer.
bool ConsentAllowsAnalytics();

}  // namespace analytics
