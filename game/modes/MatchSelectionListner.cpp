/*
 * Handles the buttons of the match selection screen. The two innings go through MenuEntry, which
 * sets up the mode and moves on to the loading screen, while the other two buttons only switch
 * panels.
 */
#include "game/modes/MatchSelectionListner.h"

#include "game/analytics/AnalyticsManager.h"
#include "game/core/ScreenIds.h"
#include "game/modes/MenuEntry.h"
#include "game/ui/MenuManager.h"
#include "game/ui/ScreenManager.h"

MatchSelectionListner::MatchSelectionListner() {
    Expose("FiveOversMatch", &MatchSelectionListner::FiveOversMatch);
    Expose("BeatYourBest", &MatchSelectionListner::BeatYourBest);
    Expose("ChellenegsButtonClicked", &MatchSelectionListner::ChellenegsButtonClicked);
    Expose("BackButtonPressed", &MatchSelectionListner::BackButtonPressed);
}

void MatchSelectionListner::FiveOversMatch() {
    // No target is passed, so the mode draws its own, from 35 to 74 runs, once its panel has drawn
    // an opponent.
    MenuEntry::EnterMatch(MatchMode::FiveOversMatch, ScreenId::kMatchSelection);
    AnalyticsManager::Instance()->ButtonClicked("FiveOversButton_MainMenu");
}

// The same innings as the main menu's: with the six balls a previous match left, the
// innings would stall after a missed sixth ball.
void MatchSelectionListner::BeatYourBest() { MenuEntry::EnterBeatYourBest(ScreenId::kMatchSelection); }

void MatchSelectionListner::ChellenegsButtonClicked() {
    if (ScreenManager* screens = MenuManager::Screens()) screens->ShowPanel(ScreenId::kChallenges);
}

void MatchSelectionListner::BackButtonPressed() {
    if (ScreenManager* screens = MenuManager::Screens()) {
        // The main menu is shown before this screen is hidden.
        screens->ShowPanel(ScreenId::kMainMenu);
        screens->HidePanel(ScreenId::kMatchSelection);
    }
}
