#pragma once
// The first-run tutorial's steps, the values of the stored "TutorialManager". The step
// only moves forward in play; the skip button jumps to kCompleted, the menu's tutorial
// button back to kFirstRun and its skip button to kSliderDone.
namespace TutorialStep {

inline constexpr int kFirstRun = 0;        // the batting-slider step
inline constexpr int kSliderDone = 1;      // waiting for the tap that starts the bowling
inline constexpr int kBowling = 2;         // waiting for the first struck ball
inline constexpr int kCompleted = 3;       // completed or skipped, no delivery since
inline constexpr int kDelivered = 4;       // a delivery since; the deal offer not shown yet
inline constexpr int kDealOfferShown = 5;  // the whole first-run flow is behind the player

}  // namespace TutorialStep
