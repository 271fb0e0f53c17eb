/*
 * Runs the single-wicket entry screen, from drawing an opponent to starting the match. Play starts
 * a sequence that flicks through the avatars and saves the last one; timed calls then take the
 * fee, fly both sides' coins into the pot, show the loading text and enter the match. The draw_
 * handle marks this whole chain as under way and blocks a second Play, so each way out of the
 * chain has to clear it.
 */
#include "game/modes/SingleWicketMatchListner.h"

#include "engine/core/Random.h"
#include "engine/core/Trace.h"
#include "game/core/Constants.h"
#include "game/core/PlayerName.h"
#include "game/core/PrefKeys.h"
#include "game/core/ScreenIds.h"
#include "game/core/SoundManager.h"
#include "game/economy/Coins.h"
#include "game/modes/HudManager.h"
#include "game/modes/MenuEntry.h"
#include "game/ui/MenuManager.h"
#include "game/ui/ScreenManager.h"
#include "game/ui/TopBarManager.h"

namespace {
void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}
}  // namespace

SingleWicketMatchListner::SingleWicketMatchListner() {
    Expose("PlayButtonPressed", &SingleWicketMatchListner::PlayButtonPressed);
    Expose("AddCoins", &SingleWicketMatchListner::AddCoins);
    Expose("AdCoins1", &SingleWicketMatchListner::AdCoins1);
    Expose("LoadLoadingText", &SingleWicketMatchListner::LoadLoadingText);
    Expose("StartMatch", &SingleWicketMatchListner::StartMatch);
}

// Undoes the lock that PlayButtonPressed puts on the buttons; used on opening and when the fee
// cannot be taken.
void SingleWicketMatchListner::ReadyToPlay() {
    SetShown(backButton, true);
    if (addCoinButton) addCoinButton->gameObject().SetActive(true);
    SetShown(playMatchButton, true);
    if (settingsBtn) settingsBtn->SetInteractable(true);
}

void SingleWicketMatchListner::OnEnable() {
    // Whatever a previous visit left scheduled dies with it.
    CancelInvoke();
    // An empty handle lets Play be pressed again.
    draw_ = {};
    ReadyToPlay();
    if (opponentAvatar) opponentAvatar->sprite = questionMark;
    count = 0;
    stepsToPlay = 0;
    if (totalBetCash) totalBetCash->text = "0";
    SetShown(loadingText, false);
    // The placeholder stands in the opponent's place until the draw begins and swaps it for the
    // real picture.
    SetShown(opponentAvatarTemp, true);
    if (opponentAvatar) opponentAvatar->gameObject().SetActive(false);
    const std::string fee = std::to_string(matchFee);
    if (playerFee) playerFee->text = fee;
    if (opponentFee) opponentFee->text = fee;
    const int selected = Constants::GetPref(PrefKeys::SelectedPlayer);
    // An index outside the avatar list leaves the player's picture as it is.
    if (playerAvatar && selected >= 0 && selected < static_cast<int>(allAvatars.size()))
        playerAvatar->sprite = allAvatars[static_cast<size_t>(selected)];
    // The upper bound is passed as one past kDrawStepsMax so that the maximum itself can come up.
    stepsToPlay = engine::Random::Range(kDrawStepsMin, kDrawStepsMax + 1);
    if (opponentName) opponentName->text = ".......";
    if (playerName) playerName->text = PlayerName::Stored();
}

void SingleWicketMatchListner::PlayButtonPressed() {
    if (draw_) return;
    // Only tests the balance; the fee is taken by AddCoins after the draw, so nothing has been
    // paid while the pictures are still changing.
    if (Coins::Balance() < matchFee) {
        if (ScreenManager* screens = MenuManager::Screens()) screens->ShowPanel(ScreenId::kInsufficientCoins);
        return;
    }
    SetShown(backButton, false);
    if (addCoinButton) addCoinButton->gameObject().SetActive(false);
    SetShown(playMatchButton, false);
    if (settingsBtn) settingsBtn->SetInteractable(false);
    draw_ = StartSequence(OpponentDraw());
}

void SingleWicketMatchListner::BackButtonPressed() {
    if (ScreenManager* screens = MenuManager::Screens()) {
        screens->ShowPanel(ScreenId::kMainMenu);
        screens->HidePanel(ScreenId::kSingleWicketMatch);
    }
}

void SingleWicketMatchListner::ShowPicture(int index) {
    if (index < 0 || index >= static_cast<int>(allAvatars.size())) return;
    if (opponentAvatar) opponentAvatar->sprite = allAvatars[static_cast<size_t>(index)];
    // The list of names may be shorter than the avatars; the previous name then stays under the
    // new picture.
    if (opponentName && index < static_cast<int>(names.size())) opponentName->text = names[static_cast<size_t>(index)];
}

// Shows stepsToPlay + 1 pictures, as the loop includes the last step. With 10 avatars, 12 steps
// and the player on 4, it shows 0, 1, 2, 3, 3, 5 to 9, 0, 1, 2, and the opponent is 2.
engine::Sequence SingleWicketMatchListner::OpponentDraw() {
    SetShown(opponentAvatarTemp, false);
    if (opponentAvatar) opponentAvatar->gameObject().SetActive(true);
    const int pool = static_cast<int>(allAvatars.size());
    // An empty avatar list skips the loop, which also keeps the remainder below from dividing by
    // zero.
    while (count <= stepsToPlay && pool > 0) {
        // The step whose number is the player's own index shows the previous picture again.
        if (count != Constants::GetPref(PrefKeys::SelectedPlayer)) val = count % pool;
        ShowPicture(val);
        ++count;
        if (SoundManager* sound = SoundManager::instance.get()) sound->PlaySound("opponent_selection");
        co_await engine::WaitForSeconds(kDrawStep);
    }
    // Whatever index was shown last is the opponent, so it is saved before the timed steps that
    // lead into the match.
    Constants::SetPrefs(PrefKeys::SelectedOpponent, val);
    engine::Trace::Event("opponent_drawn", {{"opponent", val}, {"steps", count}});
    Invoke(&SingleWicketMatchListner::AddCoins, kAddCoinsDelay);
}

void SingleWicketMatchListner::AddCoins() {
    // The balance may have changed since Play: the fee is tested again as it is taken.
    if (!Coins::Debit(matchFee, "single_wicket_fee")) {
        // Play works again only once the handle is cleared, since the failed fee ends the chain
        // here.
        draw_ = {};
        // The next Play draws again from the first step.
        count = 0;
        ReadyToPlay();
        if (ScreenManager* screens = MenuManager::Screens()) screens->ShowPanel(ScreenId::kInsufficientCoins);
        return;
    }
    if (MenuManager* menu = MenuManager::instance.get())
        menu->PlayCashAnimation(kCoinsFlying, cashStartPosition, potPosition);
    // This call and LoadLoadingText are both timed from here, so their delays run side by side and
    // not one after the other.
    Invoke(&SingleWicketMatchListner::AdCoins1, kOpponentCoinsDelay);
    // The pot shows both fees, so a fee of 500 reads 1000, though only the player's own is
    // debited.
    if (totalBetCash) totalBetCash->text = std::to_string(2 * matchFee);
    // Comes after the debit, so the bar is refreshed with the fee already gone.
    if (_topBarManager) _topBarManager->SetCash();
    Invoke(&SingleWicketMatchListner::LoadLoadingText, kLoadingTextDelay);
}

void SingleWicketMatchListner::AdCoins1() {
    if (MenuManager* menu = MenuManager::instance.get())
        menu->PlayCashAnimation(kCoinsFlying, cashStartPositionOpponent, potPosition);
}

void SingleWicketMatchListner::LoadLoadingText() {
    SetShown(loadingText, true);
    Invoke(&SingleWicketMatchListner::StartMatch, kStartMatchDelay);
}

void SingleWicketMatchListner::StartMatch() {
    draw_ = {};
    // The display, the 6..19 target and both sides' avatars are the mode's entry.
    MenuEntry::EnterMatch(MatchMode::SingleWicket, ScreenId::kSingleWicketMatch);
}
