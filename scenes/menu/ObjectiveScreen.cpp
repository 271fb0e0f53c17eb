#include "scenes/menu/ObjectiveScreen.h"

#include <string>

#include "engine/ui/UiFactory.h"
#include "game/modes/ObjectiveScreenListner.h"
#include "scenes/menu/MenuWidgets.h"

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

struct ModePanel {
    GameObject* panel;
    engine::Ref<Text> target, balls;
};

ModePanel BuildModePanel(GameObject& card, const std::string& name, const std::string& title,
                         const std::string& targetCaption, const std::string& ballsCaption) {
    GameObject& panel = UiFactory::CreateRect(card, name, Vec2(0, 30), Vec2(kCardSize.x - 60, 220)).gameObject();
    Label(panel, "Title", title, Vec2(0, 90), Vec2(520, 40), theme::kBodyFontSize, theme::kGold, true);
    Caption(panel, "TargetCaption", targetCaption, Vec2(-140, 44), 240);
    Text& target = Label(panel, "Target", "0", Vec2(-140, -10), Vec2(240, 80), theme::kHugeFontSize, theme::kText, true);
    Caption(panel, "BallsCaption", ballsCaption, Vec2(140, 44), 240);
    Text& balls = Label(panel, "Balls", "6", Vec2(140, -10), Vec2(240, 80), theme::kHugeFontSize, theme::kText, true);
    panel.SetActive(false);
    return {&panel, target, balls};
}

}  // namespace

void BuildObjectiveScreen(GameObject& screen) {
    Fill(screen, Sprite::Box("scrim"), theme::kScrim);
    auto& objective = screen.AddComponent<ObjectiveScreenListner>();

    GameObject& box = UiFactory::CreatePanel(screen, "DialogueBox", Vec2(0), kCardSize).gameObject();
    Label(box, "Heading", "OBJECTIVE", Vec2(0, kCardSize.y / 2 - 42), Vec2(400, 44), theme::kHeadingFontSize,
          theme::kText, true);

    ModePanel challenge = BuildModePanel(box, "ChallengesBest", "SCORE THE TARGET", "TARGET", "BALLS");
    objective.challengesBest = challenge.panel;
    objective.ChallengesModeTarget = challenge.target;
    objective.ChallengesModeBall = challenge.balls;
    ModePanel five = BuildModePanel(box, "FiveOversBest", "CHASE IN FIVE OVERS", "TARGET", "BALLS");
    objective.fiveOversBest = five.panel;
    objective.fiveOversModeTarget = five.target;
    objective.fiveOversModeBall = five.balls;
    ModePanel single = BuildModePanel(box, "SingleWicketBest", "ONE WICKET, SIX BALLS", "TARGET", "BALLS");
    objective.singleWicketBest = single.panel;
    objective.singleWicketModeTarget = single.target;
    objective.singleWicketModeBall = single.balls;
    ModePanel best = BuildModePanel(box, "BeatYourBest", "BEAT YOUR BEST", "YOUR BEST", "");
    objective.beatYourBest = best.panel;
    objective.beatYourBestModeTarget = best.target;
    objective.beatYourBestModeBall = best.balls;
    // Two lines of text here, not a number.
    best.balls->fontSize = theme::kSmallFontSize;
    best.balls->wrap = true;

    engine::Button& ok = TextButton(box, "OkButton", "OK", Vec2(0, -kCardSize.y / 2 + 58), Vec2(220, 68));
    engine::Ref<ObjectiveScreenListner> target(objective);
    ok.onClick.AddListener([target] {
        if (target) target->OkButtonPressed();
    });
    objective.dialogueBox = &box;

    Text& countdown = Label(screen, "CountDownText", "3", Vec2(0, 40), Vec2(900, kCountdownFontSize + 30),
                            kCountdownFontSize, theme::kGold, true);
    countdown.gameObject().SetActive(false);
    objective.countDowntext = countdown;
}

}  // namespace scenes::menu
