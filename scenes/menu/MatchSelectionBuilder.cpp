/*
 * Builds the screen where a match type is chosen: three cards side by side, each with a badge, a
 * title, two lines of text and a play button, and a back button below. The buttons call methods of
 * one MatchSelectionListner on the screen object, so that component is added before the cards.
 */
#include "engine/ui/Theme.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiRect.h"
#include "game/modes/MatchSelectionListner.h"
#include "scenes/menu/HubScreens.h"
#include "scenes/menu/HubWidgets.h"
#include "scenes/menu/Icons.h"
#include "scenes/menu/MenuWidgets.h"

namespace scenes::menu {

namespace {
using engine::GameObject;
using engine::Sprite;
using engine::Vec2;
namespace theme = engine::theme;

// Cards 340 wide at a pitch of 380 leave gaps of 40; the row reaches from x = -550 to 550.
constexpr Vec2 kCard{340, 360};
constexpr float kPitch = 380;

// `name` goes to the play button unchanged and the card gets it with "Card" added, as in
// FiveOversButton and FiveOversButtonCard. Code that looks a button up by name therefore finds the
// button and not its panel.
void ModeCard(GameObject& screen, MatchSelectionListner& listner, const char* name, const char* title,
              const char* line1, const char* line2, const char* icon, float x, engine::Color accent,
              void (MatchSelectionListner::*handler)()) {
    GameObject& card =
        engine::UiFactory::CreatePanel(screen, std::string(name) + "Card", Vec2(x, 10), kCard).gameObject();
    Disc(card, "Badge", Vec2(0, 100), 110, accent);
    // The icon's square of 76 has a diagonal of about 107, so even its corners stay within the
    // badge's diameter of 110.
    icons::Place(card, icon, Vec2(0, 100), 76);
    Label(card, "Title", title, Vec2(0, 10), Vec2(300, 44), theme::kHeadingFontSize, theme::kText, true);
    Label(card, "Line1", line1, Vec2(0, -36), Vec2(300, 28), theme::kSmallFontSize, theme::kTextMuted);
    Label(card, "Line2", line2, Vec2(0, -64), Vec2(300, 28), theme::kSmallFontSize, theme::kTextMuted);
    // Unlike the tiles of the main menu, the card itself is not a button: only PLAY is bound to
    // the handler.
    Bind(TextButton(card, name, "PLAY", Vec2(0, -130), Vec2(220, 64)), listner, handler);
}
}  // namespace

void BuildMatchSelectionScreen(GameObject& screen) {
    // Off while it is being built, so the unfinished screen is not active.
    screen.SetActive(false);
    Fill(screen, Sprite::Box("backdrop"), theme::kBackdrop);
    auto& listner = screen.AddComponent<MatchSelectionListner>();
    Label(screen, "Title", "CHOOSE A MATCH", Vec2(0, 290), Vec2(800, 56), theme::kTitleFontSize, theme::kGold, true);
    ModeCard(screen, listner, "FiveOversButton", "FIVE OVERS", "30 balls to chase", "a target of 35 to 74",
             "exhibition", -kPitch, theme::kAccent, &MatchSelectionListner::FiveOversMatch);
    ModeCard(screen, listner, "MatchBeatYourBestButton", "BEAT YOUR BEST", "no limit on the balls",
             "the innings ends at a wicket", "beat_your_best", 0, theme::kDanger, &MatchSelectionListner::BeatYourBest);
    ModeCard(screen, listner, "MatchChallengesButton", "CHALLENGES", "fifty levels", "one over each", "challenges",
             kPitch, theme::kGoldDeep, &MatchSelectionListner::ChellenegsButtonClicked);
    // Adorn returns the button it was given, with the icon added, so the result can go straight to
    // Bind.
    Bind(icons::Adorn(
             TextButton(screen, "MatchSelectionBack", "BACK", Vec2(0, -236), Vec2(220, 64), theme::kPanelRaised),
             "back"),
         listner, &MatchSelectionListner::BackButtonPressed);
}

}  // namespace scenes::menu
