#pragma once
// What the match tells the pieces above it: the scoring (UIManager), the display
// (HudManager) and the modes' decisions. The match raises these at its moments and never
// reaches up; game/GameWiring.cpp connects the answers once per process. Each answer
// does nothing while the piece that answers is absent (no menu root, as in a bare test
// world), exactly as the match's own checks did.
#include <string>

#include "game/core/Signal.h"

struct MatchEvents {
    // --- how the ball ended, for the scoring ---
    static inline Signal<> ballMissed;                     // past the bat and the stumps
    static inline Signal<int> boundaryScored;              // 4 or 6; the runs meter stops first
    static inline Signal<const std::string&> ballFielded;  // the fielder who stopped it
    static inline Signal<> ballGathered;                   // a fielder picked up the struck ball
    static inline Signal<> celebrationEnded;               // the cheerleaders' dance after a boundary
    static inline Signal<> wicketFell;                     // before the batting controls go

    // --- what the display shows ---
    static inline Signal<const std::string&> banner;        // a grade or a tutorial cheer
    static inline Signal<const std::string&> resultBanner;  // OUT, YOU WON, a celebration's word
    static inline Signal<bool> pauseButtonShown;
    static inline Signal<bool> runsMeterShown;                // the runs being run, from the shot on
    static inline Signal<float> swingTimed;                   // milliseconds early (-) or late (+)
    static inline Signal<> playFrozen;                        // play stopped for the customization hint
    static inline Signal<float, float> aimMoved;              // the batting joystick's direction
    static inline Signal<const std::string&> deliveryBowled;  // a varied ball's speed and bowler

    // --- the first-run tutorial on the display ---
    static inline Signal<> tutorialBallMarked;  // one more of its balls filled in
    static inline Signal<bool> skipTutorialShown;
    static inline Signal<> tutorialInningsGoesOn;  // its innings continues as beat your best
};
