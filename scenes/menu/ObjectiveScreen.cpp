/*
 * Builds the objective card, the free bat offer under it and the countdown text, and hands the
 * pieces to the components that drive them. BuildObjectiveScreen adds the ObjectiveScreenListner
 * first, then runs BuildModePanel once per table row to fill that row's three listener fields; the
 * extra challenge and beat-your-best touches rely on those fields being set. The mode panels and
 * the countdown start inactive, and clicks reach the components through refs that are tested
 * first.
 */
#include "scenes/menu/ObjectiveScreen.h"

#include <string>

#include "engine/ui/UiFactory.h"
#include "game/economy/ItemFillingManager.h"
#include "game/modes/ObjectiveScreenListner.h"
#include "scenes/menu/MenuWidgets.h"
#include "scenes/menu/ScreenTransitions.h"

namespace scenes::menu {
namespace {

using engine::GameObject;
using engine::Sprite;
using engine::Text;
using engine::UiFactory;
using engine::Vec2;
namespace theme = engine::theme;

constexpr Vec2 kCardSize{640, 400};
constexpr float kCountdownFontSize = 150;

// One mode's panel: its title, the target and the balls, filled into the listener's fields.
struct ModePanel {
    const char* name;
    const char* title;
    const char* targetCaption;
    const char* ballsCaption;
    // Pointers to members let one builder fill different fields: a row says which listener field
    // gets the panel, the target text and the balls text.
    engine::Ref<GameObject> ObjectiveScreenListner::*panel;
    engine::Ref<Text> ObjectiveScreenListner::*target;
    engine::Ref<Text> ObjectiveScreenListner::*balls;
};

// Each row needs its own three fields, since a field named in two rows would keep only the later
// panel's object. An empty ballsCaption still gets a balls text under it.
constexpr ModePanel kModePanels[] = {
    {"ChallengesBest", "SCORE THE TARGET", "TARGET", "BALLS", &ObjectiveScreenListner::challengesBest,
     &ObjectiveScreenListner::ChallengesModeTarget, &ObjectiveScreenListner::ChallengesModeBall},
    {"FiveOversBest", "CHASE IN FIVE OVERS", "TARGET", "BALLS", &ObjectiveScreenListner::fiveOversBest,
     &ObjectiveScreenListner::fiveOversModeTarget, &ObjectiveScreenListner::fiveOversModeBall},
    {"SingleWicketBest", "ONE WICKET, SIX BALLS", "TARGET", "BALLS", &ObjectiveScreenListner::singleWicketBest,
     &ObjectiveScreenListner::singleWicketModeTarget, &ObjectiveScreenListner::singleWicketModeBall},
    {"BeatYourBest", "BEAT YOUR BEST", "YOUR BEST", "", &ObjectiveScreenListner::beatYourBest,
     &ObjectiveScreenListner::beatYourBestModeTarget, &ObjectiveScreenListner::beatYourBestModeBall},
};

void BuildModePanel(GameObject& card, const ModePanel& m, ObjectiveScreenListner& objective) {
    // The panel is 580 by 220 and raised by 30, so it spans -80 to 140 in the card, between the
    // heading, whose box ends at 146, and the OK button, whose top edge is at -108.
    GameObject& panel = UiFactory::CreateRect(card, m.name, Vec2(0, 30), Vec2(kCardSize.x - 60, 220)).gameObject();
    Label(panel, "Title", m.title, Vec2(0, 90), Vec2(520, 40), theme::kBodyFontSize, theme::kGold, true);
    Caption(panel, "TargetCaption", m.targetCaption, Vec2(-140, 44), 240);
    // Member selection binds tighter than .*, so this reads as objective.*(m.target).
    objective.*m.target =
        &Label(panel, "Target", "0", Vec2(-140, -10), Vec2(240, 80), theme::kHugeFontSize, theme::kText, true);
    Caption(panel, "BallsCaption", m.ballsCaption, Vec2(140, 44), 240);
    objective.*m.balls =
        &Label(panel, "Balls", "6", Vec2(140, -10), Vec2(240, 80), theme::kHugeFontSize, theme::kText, true);
    // The panels share one place on the card, so they start hidden to keep them from overlapping.
    panel.SetActive(false);
    objective.*m.panel = &panel;
}

// Under the card: the first bat the player lacks, free for watching an advert.
void BuildFreeBatOffer(GameObject& screen) {
    auto& offer = screen.AddComponent<ItemFillingManager>();
    // Centred at -270 and 100 high, so its top edge sits 20 below the card's bottom edge at -200.
    GameObject& panel =
        UiFactory::CreatePanel(screen, "FreeBat", Vec2(0, -kCardSize.y / 2 - 70), Vec2(kCardSize.x, 100)).gameObject();
    offer.itemIconImage = &UiFactory::CreateImage(panel, "BatIcon", Vec2(-250, 0), Vec2(64));
    // The no-bat sprite takes index 0, so kFirstBat lands at index 1 and later bats follow in
    // order; another sprite inserted here would shift every bat.
    offer.batsSprite.push_back(Sprite::Box("no-bat"));
    for (int n = ItemFillingManager::kFirstBat; n <= ItemFillingManager::kLastBat; ++n)
        offer.batsSprite.push_back(Sprite::RoundedRect("bat-" + std::to_string(n), 10));
    offer.itemIconImage->color = theme::kGold;
    offer.itemLabel =
        &Label(panel, "BatName", "FREE BAT", Vec2(-60, 0), Vec2(260, 40), theme::kBodyFontSize, theme::kGold, true);
    engine::Button& watch = TextButton(panel, "WatchAdButton", "WATCH AD", Vec2(200, 0), Vec2(200, 64));
    engine::Ref<ItemFillingManager> target(offer);
    watch.onClick.AddListener([target] {
        if (target) target->WatchAd();
    });
    offer.batInfoObject = &panel;
}

}  // namespace

void BuildObjectiveScreen(GameObject& screen) {
    Fill(screen, Sprite::Box("scrim"), theme::kScrim);
    auto& objective = screen.AddComponent<ObjectiveScreenListner>();

    GameObject& box = UiFactory::CreatePanel(screen, "DialogueBox", Vec2(0), kCardSize).gameObject();
    Label(box, "Heading", "OBJECTIVE", Vec2(0, kCardSize.y / 2 - 34), Vec2(400, 40), theme::kHeadingFontSize,
          theme::kText, true);

    for (const ModePanel& m : kModePanels) BuildModePanel(box, m, objective);
    // The challenge panel names its level under the target.
    GameObject& challenge = *objective.challengesBest;
    // The level lines go under the target's box, which ends at -50 in the panel: this one spans
    // -81 to -51, the kind below it -105 to -83.
    objective.challengesModeLevel =
        &Label(challenge, "Level", "LEVEL 1", Vec2(0, -66), Vec2(300, 30), theme::kBodyFontSize, theme::kText, true);
    objective.challengesModeLevelKind =
        &Label(challenge, "LevelKind", "", Vec2(0, -94), Vec2(300, 22), theme::kSmallFontSize, theme::kDanger, true);
    // Two lines of text here, not a number.
    objective.beatYourBestModeBall->fontSize = theme::kSmallFontSize;
    objective.beatYourBestModeBall->wrap = true;

    engine::Button& ok = TextButton(box, "OkButton", "OK", Vec2(0, -kCardSize.y / 2 + 58), Vec2(220, 68));
    engine::Ref<ObjectiveScreenListner> target(objective);
    ok.onClick.AddListener([target] {
        if (target) target->OkButtonPressed();
    });
    objective.dialogueBox = &box;
    GrowIn(box);
    BuildFreeBatOffer(screen);

    Text& countdown = Label(screen, "CountDownText", "3", Vec2(0, 40), Vec2(900, kCountdownFontSize + 30),
                            kCountdownFontSize, theme::kGold, true);
    countdown.gameObject().SetActive(false);
    objective.countDowntext = countdown;
}

}  // namespace scenes::menu
