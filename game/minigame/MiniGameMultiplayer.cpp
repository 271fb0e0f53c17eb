/*
 * Plays three opponent draws one after another, then hands over to the loading screen. The chain
 * is timed: OnEnable starts the first search through PlayButtonPressed, each Search schedules the
 * next step when it ends, wait and wait1 start the second and third, and LoadLoadingText leads to
 * LoadScene. The searches share count, val and stepsToPlay, so just one may run at a time and the
 * counters must be reset between them. The drawn names and indexes go into Constants, where the
 * result cards later read the names.
 */
#include "game/minigame/MiniGameMultiplayer.h"

#include "engine/core/Random.h"
#include "engine/core/Trace.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ads/AdController.h"
#include "game/analytics/AnalyticsManager.h"
#include "game/core/Constants.h"
#include "game/core/PrefKeys.h"
#include "game/core/SceneNames.h"
#include "game/core/ScreenIds.h"
#include "game/core/SoundManager.h"
#include "game/modes/MenuEntry.h"
#include "game/ui/MenuManager.h"
#include "game/ui/ScreenManager.h"

namespace {

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}
void Show(const engine::Ref<engine::Image>& image, bool shown) {
    if (image) image->gameObject().SetActive(shown);
}
// Gives null for an index outside the list, so callers leave the picture as it is. The pointer
// looks into the vector and holds only while the vector is unchanged.
const engine::Sprite* At(const std::vector<engine::Sprite>& sprites, int i) {
    return i >= 0 && i < static_cast<int>(sprites.size()) ? &sprites[static_cast<size_t>(i)] : nullptr;
}

}  // namespace

// The names matter inside this class too: "wait" and "LoadScene" are scheduled by string.
MiniGameMultiplayer::MiniGameMultiplayer() {
    Expose("PlayButtonPressed", &MiniGameMultiplayer::PlayButtonPressed);
    Expose("PauseButtonPressed", &MiniGameMultiplayer::PauseButtonPressed);
    Expose("wait", &MiniGameMultiplayer::wait);
    Expose("wait1", &MiniGameMultiplayer::wait1);
    Expose("LoadLoadingText", &MiniGameMultiplayer::LoadLoadingText);
    Expose("LoadScene", &MiniGameMultiplayer::LoadScene);
}

// Mirrors the arithmetic at the end of Search, where count has gone one past the step total. With
// 12 steps and 8 avatars it gives 13 % 8 = 5; with no avatars it gives 0 and avoids a modulo by
// zero.
int MiniGameMultiplayer::DrawnOpponent(int steps, int avatars) { return avatars > 0 ? (steps + 1) % avatars : 0; }

// Returns the screen to its unsearched look, placeholders shown and opponent pictures hidden,
// because an earlier visit may have left it half-way or finished. The search then starts without
// waiting for a press.
void MiniGameMultiplayer::OnEnable() {
    Show(loadingText, true);
    Show(Circle, false);
    count = 0;
    val = 0;
    Show(playMatchButton, true);
    for (auto* temp : {&opponent1AvatarTemp, &opponent2AvatarTemp, &opponent3AvatarTemp}) Show(*temp, true);
    for (auto* avatar : {&opponent1Avatar, &opponent2Avatar, &opponent3Avatar}) Show(*avatar, false);
    Show(backButton, true);
    if (playerAvatar)
        if (const engine::Sprite* mine = At(allAvatars, Constants::GetPref(PrefKeys::AvatarNumber)))
            playerAvatar->sprite = *mine;
    PlayButtonPressed();
    if (AdController* ads = AdController::instance.get()) ads->HideBannerAd();
}

// Sequences stop by themselves with the screen; the scheduled steps are called off here,
// so a search left half-way never loads the mini game.
void MiniGameMultiplayer::OnDisable() {
    StopAllSequences();
    CancelInvoke();
    count = 0;
    val = 0;
    // Undoes the lock PlayButtonPressed put on the settings button, which would otherwise outlast
    // the search.
    if (settingsBtn) settingsBtn->SetInteractable(true);
}

void MiniGameMultiplayer::PlayButtonPressed() {
    Show(backButton, false);
    Show(playMatchButton, false);
    if (settingsBtn) settingsBtn->SetInteractable(false);
    // Drawn anew for each opponent, so the three searches can differ in length.
    stepsToPlay = engine::Random::Range(10, 15);
    StartSearch(1);
}

void MiniGameMultiplayer::StartSearch(int k) {
    // A sequence stops with the screen, so none is started while the object or a parent is
    // inactive.
    if (gameObject().activeInHierarchy()) StartSequence(Search(k));
}

// k must be 1, 2 or 3, since it indexes the two arrays directly. The raw pointers in them are used
// just before the first wait; inside the loop the picture is fetched from its Ref again at each
// step.
engine::Sequence MiniGameMultiplayer::Search(int k) {
    engine::Image* temps[] = {opponent1AvatarTemp.get(), opponent2AvatarTemp.get(), opponent3AvatarTemp.get()};
    engine::Image* avatars[] = {opponent1Avatar.get(), opponent2Avatar.get(), opponent3Avatar.get()};
    const size_t slot = static_cast<size_t>(k - 1);
    if (temps[slot]) temps[slot]->gameObject().SetActive(false);
    if (avatars[slot]) avatars[slot]->gameObject().SetActive(true);
    const int n = static_cast<int>(allAvatars.size());
    // The test includes the end value, so there is one flicker more than stepsToPlay: 12 steps
    // make 13 flickers of 0.1 seconds, about 1.3 seconds in all.
    while (count <= stepsToPlay) {
        val = n > 0 ? count % n : 0;
        if (engine::Image* avatar = k == 1   ? opponent1Avatar.get()
                                    : k == 2 ? opponent2Avatar.get()
                                             : opponent3Avatar.get())
            if (const engine::Sprite* s = At(allAvatars, val)) avatar->sprite = *s;
        count += 1;
        if (SoundManager* sound = SoundManager::instance.get()) sound->PlaySound("opponent_selection");
        co_await engine::WaitForSeconds{kFlickerStep};
    }
    const int i = n > 0 ? count % n : 0;
    // The name list may be shorter than the picture list; the name is then empty, and
    // MiniGamePanel::FillStandings blanks that row's distance.
    const std::string name = i < static_cast<int>(opponentNames.size()) ? opponentNames[static_cast<size_t>(i)] : "";
    engine::Trace::Event("search", {{"slot", k}, {"opponent", i}, {"name", name}});
    if (k == 1) {
        Constants::opponent1Index = i;
        if (opponent1Name) opponent1Name->text = name;
        Constants::opponent1Name = name;
        // Half a second lets the player read the name before the next search begins.
        Invoke("wait", kSettle);
    } else if (k == 2) {
        Constants::opponent2Index = i;
        if (opponent2Name) opponent2Name->text = name;
        Constants::opponent2Name = name;
        Invoke(&MiniGameMultiplayer::wait1, kSettle);
    } else {
        Constants::opponent3Index = i;
        Constants::opponent3Name = name;
        // The screen has a label of its own for the third opponent.
        if (opponent3Name) opponent3Name->text = name;
        Show(loadingText, false);
        Show(Circle, true);
        // The spinner runs 3.5 seconds and LoadLoadingText adds another 0.5, so LoadScene comes
        // about four seconds after the third name.
        Invoke(&MiniGameMultiplayer::LoadLoadingText, kSpinner);
    }
}

// Resets the shared counters first: the finished search left count above stepsToPlay, and the next
// loop could end early or not run at all.
void MiniGameMultiplayer::wait() {
    count = 0;
    val = 0;
    stepsToPlay = engine::Random::Range(10, 15);
    StartSearch(2);
}

void MiniGameMultiplayer::wait1() {
    count = 0;
    val = 0;
    stepsToPlay = engine::Random::Range(10, 15);
    StartSearch(3);
}

void MiniGameMultiplayer::LoadLoadingText() { Invoke("LoadScene", kToScene); }

void MiniGameMultiplayer::LoadScene() {
    MenuManager* menu = MenuManager::instance.get();
    if (menu) {
        if (menu->notchScreen) menu->notchScreen->SetActive(false);
        if (menu->battingSlider) menu->battingSlider->SetActive(false);
    }
    // The scene has to be chosen before the loading panel shows, because that panel reads the
    // choice.
    MenuEntry::ChooseScene(SceneName::kMiniGame);
    if (ScreenManager* screens = MenuManager::Screens()) {
        for (int id :
             {ScreenId::kMainMenu, ScreenId::kInMatch, ScreenId::kMultiplayerMatchmaking, ScreenId::kMatchSelection})
            screens->HidePanel(id);
        screens->ShowPanel(ScreenId::kLoading);
    }
    if (SoundManager* sound = SoundManager::instance.get()) sound->PlayMusic("crowd", 0.3f);
    AnalyticsManager::Instance()->Sixathon_Event_FirebaseAnalytics("Started");
    // The way every mode entry goes: the loading screen loads Constants::sceneName itself.
}

// Hiding the matchmaking panel is what ends the search, through OnDisable; the main menu is shown
// first.
void MiniGameMultiplayer::PauseButtonPressed() {
    if (ScreenManager* screens = MenuManager::Screens()) {
        screens->ShowPanel(ScreenId::kMainMenu);
        screens->HidePanel(ScreenId::kMultiplayerMatchmaking);
    }
}
