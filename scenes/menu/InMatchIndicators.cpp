/*
 * Builds the widgets that report on the ball just played, under the in-match screen, and hands
 * them to the UIManager through its public fields. Each popup is laid out once, given a DisableIt
 * with its own time and left inactive, so showing one means filling its text or picture and
 * activating the object. The runs meter has no such timer and is switched through its slider's
 * object. The reset button works the other way round: its click calls into the UIManager.
 */
#include "scenes/menu/InMatchIndicators.h"

#include <string>

#include "engine/ui/Slider.h"
#include "engine/ui/UiFactory.h"
#include "game/gameplay/DisableIt.h"
#include "game/modes/RunsMeter.h"
#include "game/modes/UIManager.h"
#include "scenes/menu/MenuWidgets.h"

namespace scenes::menu {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Image;
using engine::Sprite;
using engine::UiFactory;
using engine::Vec2;
namespace theme = engine::theme;

// How long each indication stays up once shown.
constexpr float kBannerSeconds = 1.6f;
constexpr float kRunsPopupSeconds = 1.8f;
constexpr float kHighScoreSeconds = 2.6f;

constexpr int kRunsSprites = 6;
constexpr float kRunsDiscSize = 150;
constexpr Vec2 kBannerSize{440, 74};
constexpr Vec2 kFeedbackSize{220, 38};
constexpr Vec2 kMeterSize{300, 22};
const Color kBannerColor = theme::kPanel.WithAlpha(0.92f);

// Fills shotIndication and timingFeedback as two objects with separate timers, so either can be
// shown without the other. Both hang from the top centre: the banner covers 230 to 304 units below
// the edge, and the pill starts at 230 + 74 + 8 = 312.
void BuildShotBanner(GameObject& screen, UIManager& ui) {
    GameObject& banner =
        Anchored(screen, "ShotIndication", Vec2(0.5f, 1), Vec2(0.5f, 1), Vec2(0, -230), kBannerSize).gameObject();
    Fill(banner, Sprite::RoundedRect("banner", kBannerSize.y / 2), kBannerColor).raycastTarget = false;
    Image& art = UiFactory::CreateImage(banner, "Rule", Vec2(0, -kBannerSize.y / 2 + 3), Vec2(kBannerSize.x - 60, 4));
    art.sprite = Sprite::RoundedRect("rule", 2);
    art.color = theme::kGold;
    art.raycastTarget = false;
    ui.shotIndicationImage = &art;
    ui.shotIndicationText =
        &Label(banner, "Text", "", Vec2(0, 2), kBannerSize - Vec2(40, 18), theme::kTitleFontSize, theme::kGold, true);
    banner.AddComponent<DisableIt>(kBannerSeconds);
    banner.SetActive(false);
    ui.shotIndication = &banner;

    // How early or late the swing was, on a pill just under the banner.
    GameObject& feedback = Anchored(screen, "TimingFeedback", Vec2(0.5f, 1), Vec2(0.5f, 1),
                                    Vec2(0, -230 - kBannerSize.y - 8), kFeedbackSize)
                               .gameObject();
    Fill(feedback, Sprite::RoundedRect("feedback", kFeedbackSize.y / 2), kBannerColor).raycastTarget = false;
    ui.timingFeedbackText =
        &Label(feedback, "Text", "", Vec2(0), kFeedbackSize - Vec2(20, 6), theme::kBodyFontSize, theme::kText, true);
    feedback.AddComponent<DisableIt>(kBannerSeconds);
    feedback.SetActive(false);
    ui.timingFeedback = &feedback;
}

void BuildRunsPopup(GameObject& screen, UIManager& ui) {
    GameObject& popup =
        Anchored(screen, "ScoreIndication", Vec2(0.5f, 0.5f), Vec2(0.5f), Vec2(0, 120), Vec2(kRunsDiscSize)).gameObject();
    Disc(popup, "Disc", Vec2(0), kRunsDiscSize, theme::kGold);
    Ring(popup, "Ring", Vec2(0), kRunsDiscSize, 6, theme::kGoldDeep);
    Image& runs = UiFactory::CreateImage(popup, "Runs", Vec2(0, 10), Vec2(kRunsDiscSize * 0.55f));
    runs.color = theme::kTextOnGold;
    runs.raycastTarget = false;
    ui.scoreIndicationImage = &runs;
    ui.scoreInndicationText = &Label(popup, "Caption", "RUNS", Vec2(0, -44), Vec2(100, 24), theme::kSmallFontSize,
                                     theme::kTextOnGold, true);
    // Position n - 1 holds the numeral n, so a four is at index 3. That is true only while the
    // list starts empty: a second build on the same UIManager would append 1 to 6 again.
    for (int n = 1; n <= kRunsSprites; ++n)
        ui.runsSprite.push_back(Sprite::Glyph("runs_" + std::to_string(n), std::to_string(n)));
    popup.AddComponent<DisableIt>(kRunsPopupSeconds);
    popup.SetActive(false);
    ui.scoreIndication = &popup;
}

// Makes a display-only slider from 0 to RunsMeter::kMostRuns and hangs the pill, ticks, count and
// RunsMeter component on the slider's object. The holder only positions it and stays active;
// hiding happens one level down.
void BuildRunsMeter(GameObject& screen, UIManager& ui) {
    // The scoring shows and hides the meter through its slider's own object, which
    // therefore carries everything the meter shows.
    GameObject& holder =
        Anchored(screen, "RunsMeter", Vec2(0.5f, 0), Vec2(0.5f, 0), Vec2(0, 56), kMeterSize).gameObject();
    engine::Slider& slider = UiFactory::CreateSlider(holder, "RunsSlider", Vec2(0), kMeterSize);
    slider.SetMinValue(0);
    slider.SetMaxValue(RunsMeter::kMostRuns);
    // A readout, not a control: the player must not drag it, and the handle is hidden when there
    // is one.
    slider.SetInteractable(false);
    if (slider.handleRect) slider.handleRect->gameObject().SetActive(false);
    GameObject& meterObject = slider.gameObject();
    // Caption and count sit on dark pills of their own: the meter floats over the pitch.
    Image& pill = UiFactory::CreateImage(meterObject, "CaptionPill", Vec2(0, kMeterSize.y / 2 + 18), Vec2(150, 28));
    pill.sprite = Sprite::RoundedRect("pill", 14);
    pill.color = kBannerColor;
    pill.raycastTarget = false;
    Caption(pill.gameObject(), "Caption", "RUNNING", Vec2(0), 140).color = theme::kText;
    // A tick at every completed run.
    for (int run = 1; run < static_cast<int>(RunsMeter::kMostRuns); ++run) {
        // Each run takes an equal share of the width, counted from the left end: were kMostRuns 3,
        // the ticks would stand at -150 + 100 = -50 and at 50. The loop leaves out 0 and the
        // maximum, which are the bar's own ends.
        const float x = -kMeterSize.x / 2 + kMeterSize.x * static_cast<float>(run) / RunsMeter::kMostRuns;
        Image& tick = UiFactory::CreateImage(meterObject, "Tick" + std::to_string(run), Vec2(x, 0),
                                             Vec2(3, kMeterSize.y + 6));
        tick.color = theme::kPanelBorder;
        tick.raycastTarget = false;
    }
    auto& meter = meterObject.AddComponent<RunsMeter>();
    meter.slider = slider;
    Image& count = Disc(meterObject, "RunsDisc", Vec2(kMeterSize.x / 2 + 36, 0), 52, kBannerColor);
    meter.runsText =
        &Label(count.gameObject(), "Runs", "0", Vec2(0), Vec2(44, 40), theme::kHeadingFontSize, theme::kGold, true);
    meterObject.SetActive(false);
    ui.runsSlider = slider;
}

// The badge covers 176 to 222 units below the top edge, 8 clear of the shot banner, so both can be
// up together.
void BuildHighScoreBadge(GameObject& screen, UIManager& ui) {
    GameObject& badge =
        Anchored(screen, "NewHighScoreIndication", Vec2(0.5f, 1), Vec2(0.5f, 1), Vec2(0, -176), Vec2(360, 46))
            .gameObject();
    Fill(badge, Sprite::RoundedRect("badge", 23), theme::kGold).raycastTarget = false;
    Label(badge, "Text", "NEW HIGH SCORE!", Vec2(0), Vec2(320, 34), theme::kBodyFontSize, theme::kTextOnGold, true);
    badge.AddComponent<DisableIt>(kHighScoreSeconds);
    badge.SetActive(false);
    ui.newHighScoreIndication = &badge;
}

void BuildBowlerResetButton(GameObject& screen, UIManager& ui) {
    GameObject& holder =
        Anchored(screen, "BowlerResetButton", Vec2(0, 1), Vec2(0, 1), Vec2(24, -110), Vec2(168, 52)).gameObject();
    engine::Button& button =
        TextButton(holder, "Button", "NEW BALL", Vec2(0), Vec2(168, 52), theme::kPanelRaised.WithAlpha(0.9f));
    // The click can come long after this function has returned, so the listener holds a Ref and
    // tests it, and does nothing once the UIManager is gone.
    engine::Ref<UIManager> target(ui);
    button.onClick.AddListener([target] {
        if (target) target->ClickedBowlerResetButton();
    });
}

}  // namespace

// Call it once for each UIManager: a second call would overwrite the single fields but lengthen
// runsSprite. The builders do not depend on each other's results.
void BuildInMatchIndicators(GameObject& inMatchScreen, UIManager& ui) {
    BuildRunsMeter(inMatchScreen, ui);
    BuildShotBanner(inMatchScreen, ui);
    BuildRunsPopup(inMatchScreen, ui);
    BuildHighScoreBadge(inMatchScreen, ui);
    BuildBowlerResetButton(inMatchScreen, ui);
}

}  // namespace scenes::menu
