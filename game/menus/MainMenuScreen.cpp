/*
 * Turns presses on the hub into panel changes, scene loads and analytics events. OnEnable
 * refreshes the record text and the lock state from stored preferences, so both are as fresh as
 * the last time the screen was enabled. The handlers go through Show and Hide, which quietly do
 * nothing when there is no screen manager. Some handlers hide this screen, while others open a
 * panel and leave the menu on beneath it.
 */
#include "game/menus/MainMenuScreen.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/analytics/AnalyticsManager.h"
#include "game/core/Constants.h"
#include "game/core/PrefKeys.h"
#include "game/core/SceneNames.h"
#include "game/core/ScreenIds.h"
#include "game/core/SoundManager.h"
#include "game/economy/MenuHandler.h"
#include "game/modes/MenuEntry.h"
#include "game/ui/MenuManager.h"
#include "game/ui/ScreenManager.h"

namespace {

void Show(int id) {
    if (ScreenManager* screens = MenuManager::Screens()) screens->ShowPanel(id);
}
void Hide(int id) {
    if (ScreenManager* screens = MenuManager::Screens()) screens->HidePanel(id);
}
void Clicked(const char* name) { AnalyticsManager::Instance()->ButtonClicked(name); }

}  // namespace

MainMenuScreen::MainMenuScreen() {
    Expose("RefreshScreen", &MainMenuScreen::RefreshScreen);
    Expose("CustomizationButtonClicked", &MainMenuScreen::CustomizationButtonClicked);
    Expose("StoreButtonClicked", &MainMenuScreen::StoreButtonClicked);
    Expose("ChellenegsButtonClicked", &MainMenuScreen::ChellenegsButtonClicked);
    Expose("ExhibitionMatchButtonPressed", &MainMenuScreen::ExhibitionMatchButtonPressed);
    Expose("SingleWicketButtonPressed", &MainMenuScreen::SingleWicketButtonPressed);
    Expose("BeatYourBest", &MainMenuScreen::BeatYourBest);
    Expose("MiniGame", &MainMenuScreen::MiniGame);
}

void MainMenuScreen::OnEnable() { Refresh(); }

// Walks the addresses of the members, so no reference is copied, and hands out raw pointers.
// Refresh uses them at once and keeps none; a caller that stored them would have to mind the
// buttons' lifetime.
std::vector<engine::Button*> MainMenuScreen::LockedButtons() const {
    std::vector<engine::Button*> buttons;
    for (const engine::Ref<engine::Button>* b :
         {&exhibitionMatch, &singleWicketMatch, &storeButton, &customizeButton, &noAds, &exhibitionMatchPlayBtn,
          &singleWicketMatchPlayBtn, &exhibitionMatchIcon, &singleWicketMatchPlayIcon, &exhibitionMatchText,
          &singleWicketMatchPlayText, &customizationBtnIcon, &noAdsBtnIcon, &storeBtnIcon, &customizationBtnText,
          &noAdsBtnText, &storeBtnText})
        if (*b) buttons.push_back(b->get());
    return buttons;
}

// The comparison is strict: a stored step of 2 still locks the buttons, 3 opens them.
bool MainMenuScreen::Unlocked() const { return Constants::GetPref(PrefKeys::TutorialManager) > kUnlockedAfterStep; }

void MainMenuScreen::Refresh() {
    if (highScore)
        highScore->text = "HIGH SCORE: " + std::to_string(Constants::GetPref(PrefKeys::HighScoreBeatYourBest));
    const bool unlocked = Unlocked();
    // Sets the state both ways rather than only unlocking, so the buttons lock again if the stored
    // step has gone back.
    for (engine::Button* button : LockedButtons()) button->SetInteractable(unlocked);
}

void MainMenuScreen::RefreshScreen() {}

void MainMenuScreen::CustomizationButtonClicked() {
    Show(ScreenId::kCustomization);
    Hide(ScreenId::kMainMenu);
    Clicked("CustomizationButton_MainMenu");
}

void MainMenuScreen::StoreButtonClicked() {
    Show(ScreenId::kStore);
    Clicked("StoreButton_MainMenu");
}

void MainMenuScreen::ChellenegsButtonClicked() { Show(ScreenId::kChallenges); }

void MainMenuScreen::ExhibitionMatchButtonPressed() {
    Clicked("ExhibitionButton_MainMenu");
    Show(ScreenId::kMatchSelection);
}

void MainMenuScreen::SingleWicketButtonPressed() {
    Show(ScreenId::kSingleWicketMatch);
    Clicked("SingleWicketButton_MainMenu");
}

void MainMenuScreen::BeatYourBest() {
    MenuEntry::EnterBeatYourBest(ScreenId::kMainMenu);
    Clicked("BYBButton_MainMenu");
    AnalyticsManager::Instance()->FTF_Event_FirebaseAnalytics("BYB_Started");
}

void MainMenuScreen::MiniGame() {
    // Each manager is checked on its own, so a missing one skips its own step and the way to the
    // opponent search stays open.
    if (MenuManager* menu = MenuManager::instance.get())
        if (menu->battingSlider) menu->battingSlider->SetActive(false);
    Hide(ScreenId::kInMatch);
    if (SoundManager* sound = SoundManager::instance.get()) sound->PlayMusic("main_menu", kMiniGameMusicVolume);
    // The opponent search comes first: it names the three rivals of the result cards and
    // then goes on to the loading screen, which loads the mini game.
    Hide(ScreenId::kMainMenu);
    Show(ScreenId::kMultiplayerMatchmaking);
}

void MainMenuScreen::Practice() {
    // The menu goes before the load is tried, so a load that reports failure has to show it again,
    // or the player would be left without a menu.
    Hide(ScreenId::kMainMenu);
    // The practice scene hides every screen and opens on its own display.
    if (!world().scenes().LoadScene(SceneName::kActivity)) Show(ScreenId::kMainMenu);
}

void MainMenuScreen::NoAdsButtonPressed() {
    Clicked("NoAdsButton_MainMenu");
    Show(ScreenId::kRemoveAdsCounterPopup);
}

void MainMenuScreen::StatisticsButtonClicked() { Show(ScreenId::kStatistics); }

void MainMenuScreen::TournamentButtonClicked() {
    Hide(ScreenId::kMainMenu);
    Show(ScreenId::kTournament);
}

// The wheel belongs to MenuHandler, not to a panel shown from here; without a handler the press
// only leaves a warning in the log.
void MainMenuScreen::SpinWheelButtonClicked() {
    if (MenuHandler::instance)
        MenuHandler::instance->OpenSpinWheel_Listner();
    else
        engine::log::Warning("The prize wheel cannot open: the menu has no wheel handler");
}
