/*
 * Turns requests from the other parts into changes on the screen: objects switched on or off,
 * label texts, sprites, tints and the camera's target. Scene references that are not set are
 * skipped, so a layout lacking an element still works. Two buttons carry meaning beyond their
 * looks: the advert buttons of the result popups stay active while their payout is open, and the
 * open checks read that back. Showing a result opens its offer and hides the home buttons, and
 * closing the offer swaps them again.
 */
#include "game/minigame/MiniGamePanel.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/render/FollowCamera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "game/core/Constants.h"
#include "game/ui/TopBarManager.h"

using engine::GameObject;

namespace {

void Show(const engine::Ref<GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

void Write(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (label) label->text = text;
}

// Reads the button's own switch and not its parents', so an offer inside a hidden popup still
// counts as open.
bool Open(const engine::Ref<GameObject>& offer) { return offer && offer->activeSelf(); }

}  // namespace

void MiniGamePanel::Play(const engine::Ref<GameObject>& particle) {
    if (!particle) return;
    // Switching off first is needed because activating an object that is already active would not
    // restart it.
    particle->SetActive(false);
    particle->SetActive(true);
}

// --- upgrade labels and buttons ---

void MiniGamePanel::ShowPower(int power) {
    const std::string text = std::to_string(power);
    Write(powerText, text);
    Write(powerTextWithAds, text);
}

void MiniGamePanel::ShowBounce(float bounce) {
    // The cast cuts off the fraction instead of rounding, so a bounce of 0.456 reads 45.
    const std::string text = std::to_string(static_cast<int>(bounce * 100));
    Write(bounceText, text);
    Write(bounceTextWithAds, text);
}

void MiniGamePanel::ShowPrices(int power, int bounce) {
    Write(cashRequiredForPowerUps, std::to_string(power));
    Write(cashRequiredForBounces, std::to_string(bounce));
}

void MiniGamePanel::ShowPlayerName(const std::string& name) { Write(playerName, name); }

void MiniGamePanel::RefreshCoins() {
    if (_topBarManager) _topBarManager->SetCash();
}

// Leaves out the tap prompt and the pause button as well, so taking the free power is the step put
// before the player. ShowOffers brings both back.
void MiniGamePanel::ShowTutorialOffers() {
    Show(addPowerButtonFree, true);
    Show(objective, true);
    for (auto* o : {&objective2, &addPowerButton, &addPowerButtonWithAds, &tapToContinue, &pauseBtn}) Show(*o, false);
}

// The coin pair and the advert pair are opposites of one flag, so one pair shows at a time. The
// tutorial's free buttons and objective are put away here, which makes this the way out of
// ShowTutorialOffers.
void MiniGamePanel::ShowOffers(bool shortOfCoins, bool nextAvatar) {
    Show(addBounceButton, !shortOfCoins);
    Show(addPowerButton, !shortOfCoins);
    Show(addPowerButtonWithAds, shortOfCoins);
    Show(addBounceButtonWithAds, shortOfCoins);
    Show(objective2, true);
    Show(tapToContinue, true);
    Show(pauseBtn, true);
    Show(avatarButonAds, nextAvatar);
    for (auto* o : {&objective, &addPowerButtonFree, &addBounceButtonFree, &avatarButtonFree}) Show(*o, false);
}

// The avatar number must be a valid index whenever the list is not empty. With five pictures,
// number 3 shows pictures 3 and 4, while number 4 has no successor, so the next picture and both
// avatar buttons are hidden. Nothing here shows those buttons again; ShowOffers does that for the
// advert one.
void MiniGamePanel::ShowAvatars(int avatar) {
    const int count = static_cast<int>(avatarList.size());
    if (avatarImage && count > 0) avatarImage->sprite = avatarList[static_cast<size_t>(avatar)];
    const bool more = avatar + 1 < count;
    if (nextAvatarImage) {
        if (more) nextAvatarImage->sprite = avatarList[static_cast<size_t>(avatar + 1)];
        nextAvatarImage->gameObject().SetActive(more);
    }
    if (!more) {
        Show(avatarButonAds, false);
        Show(avatarButtonFree, false);
    }
}

// An avatar number beyond the colours takes the nearest end: with six colours, number 9 uses
// colour 5. The cap is found by its object name, so renaming "Cap" in the model would silently end
// the tinting.
void MiniGamePanel::ShowFace(GameObject* batsman, int avatar) const {
    if (!batsman || faceColors.empty()) return;
    const engine::Color tint =
        faceColors[static_cast<size_t>(std::clamp(avatar, 0, static_cast<int>(faceColors.size()) - 1))];
    if (engine::Transform* cap = batsman->transform().Find("Cap"))
        if (auto* mesh = cap->gameObject().GetComponent<engine::MeshRenderer>()) mesh->color = tint;
}

// --- the shot ---

void MiniGamePanel::ShowBetweenShots() {
    Show(gameplayHud, true);
    // The object's active switch and its image's enabled switch are separate, so both are set to
    // make sure the HUD is drawn.
    if (gameplayHud)
        if (auto* image = gameplayHud->GetComponent<engine::Image>()) image->SetEnabled(true);
    Show(player2, false);
    Show(tapToContinue, true);
    Show(objective2, true);
    Show(energyBar, true);
    for (auto* o : {&fixedJoyStick, &battingSLider, &distanceViewer, &levelCompletePopup}) Show(*o, false);
    // Keeps the marker's x and sets just its y to 0, the start of the progress bar.
    if (player1)
        if (auto* rect = player1->GetComponent<engine::UiRect>())
            rect->SetAnchoredPosition({rect->anchoredPosition().x, 0});
}

void MiniGamePanel::ShowRaceBar(bool shown) { Show(distanceImage, shown); }

void MiniGamePanel::ShowFlight() {
    Show(gameplayHud, false);
    Show(distanceViewer, true);
}

void MiniGamePanel::ShowFirstRival() { Show(player2, true); }

// Moves the camera's target and its distance together; FollowRestPoint later replaces both, coming
// in from 10 to 5.
void MiniGamePanel::FollowBall(GameObject& ball) {
    if (!mainCamera) return;
    mainCamera->target = ball;
    mainCamera->followDistance = kStrikeOrbit;
}

void MiniGamePanel::FollowRestPoint() {
    if (!mainCamera) return;
    mainCamera->target = cameraFollowPoint;
    mainCamera->followDistance = kRestOrbit;
}

void MiniGamePanel::HideStopFlag() {
    Show(distanceText3D, false);
    Show(distanceFlag, false);
}

// --- the result popups ---

void MiniGamePanel::ShowCompleteOffer() { Show(watchAdsButton, true); }

bool MiniGamePanel::CompleteOfferOpen() const { return Open(watchAdsButton); }
bool MiniGamePanel::FailedOfferOpen() const { return Open(watchAdsButtonLevelFailed); }

// Also marks the payout as settled, since CompleteOfferOpen gives false from here on, until the
// offer is shown again.
void MiniGamePanel::CloseCompleteOffer() {
    Show(watchAdsButton, false);
    Show(homeButtons, true);
}

void MiniGamePanel::CloseFailedOffer() {
    Show(watchAdsButtonLevelFailed, false);
    Show(homeButtonsLevelFailed, true);
}

// The target is passed twice, because on a completed level the player's own row shows the full
// target distance. The home buttons stay hidden until CloseCompleteOffer runs.
void MiniGamePanel::ShowLevelComplete(int target) {
    Show(watchAdsButton, true);
    Show(levelCompletePopup, true);
    Show(homeButtons, false);
    FillStandings(multiplayerNamesText, multiplayerDistanceText, target, target);
}

// Differs from the completed card in giving the player's real distance, which may leave the player
// behind the rivals.
void MiniGamePanel::ShowLevelFailed(int claim, int doubled, int target, int you) {
    Show(watchAdsButtonLevelFailed, true);
    Show(homeButtonsLevelFailed, false);
    Write(levelFailedCash, "CASH " + std::to_string(claim));
    Write(doubleCashLevelFailedCash, "CASH " + std::to_string(doubled));
    FillStandings(multiplayerNamesTextLevelFailed, multiplayerDistanceTextLevelFailed, target, you);
}

void MiniGamePanel::FillStandings(const std::vector<engine::Ref<engine::Text>>& names,
                                  const std::vector<engine::Ref<engine::Text>>& distances, int target, int you) {
    // The rivals finish a few metres short of the target.
    const std::string rivals[] = {"You", Constants::opponent1Name, Constants::opponent2Name, Constants::opponent3Name};
    // Each draw starts no lower than the one before can end, so a later rival is not placed ahead
    // of an earlier one. With a target of 120 and draws of 5, 14 and 18 the rivals read 115M, 106M
    // and 102M. The draws are new on each call, so showing a card again can change them.
    const int behind[] = {0, engine::Random::Range(3, 12), engine::Random::Range(12, 17),
                          engine::Random::Range(17, 20)};
    // Names and distances are bounds-checked separately, so a card with fewer labels than four
    // rows fills what it has.
    for (size_t row = 0; row < 4; ++row) {
        if (row < names.size()) Write(names[row], rivals[row]);
        // An opponent the search did not find leaves the row empty.
        const bool empty = row > 0 && rivals[row].empty();
        // The player's row uses the distance as given; the zero at the head of behind just keeps
        // the indexes lined up with the rows.
        const int metres = row == 0 ? you : target - behind[row];
        if (row < distances.size()) Write(distances[row], empty ? "" : std::to_string(metres) + "M");
    }
}
