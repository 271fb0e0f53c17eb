/*
 * Builds the displays that report on play over the pitch and wires them to the objects that drive
 * them. The running meter, the message slot and the new-ball button are separate children of the
 * in-match screen. Each message face is built hidden inside the slot, then registered with
 * MessageSlot together with the seconds it stays up, and UIManager keeps handles to those parts it
 * works on itself. The slot's component has to exist before the faces, because their builders
 * fetch their entries from it.
 */
#include "scenes/menu/InMatchIndicators.h"

#include <string>

#include "engine/ui/Slider.h"
#include "engine/ui/UiFactory.h"
#include "game/modes/MessageSlot.h"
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

// How long each message stays up in the slot once its turn comes.
constexpr float kBannerSeconds = 1.6f;
constexpr float kRunsPopupSeconds = 1.8f;
constexpr float kHighScoreSeconds = 2.6f;
constexpr float kResultSeconds = 2.2f;

// Pictures are made for the numbers 1 to this one.
constexpr int kRunsSprites = 6;
constexpr float kRunsDiscSize = 120;
constexpr Vec2 kBannerSize{440, 74};
// The widest face; the slot takes its width from it.
constexpr Vec2 kResultSize{560, 84};
constexpr Vec2 kBadgeSize{360, 46};
constexpr Vec2 kFeedbackSize{220, 38};
constexpr Vec2 kMeterSize{300, 22};
// Shared by the message banners, the timing pill, and the meter's caption pill and count disc.
const Color kBannerColor = theme::kPanel.WithAlpha(0.92f);

// The message slot: below the scoreboards and their chase pill (which end 244 units down
// the 720-unit canvas), above the batsman, and far from the advert banner at the foot.
constexpr float kSlotTop = 258;
// 560 by 130: as wide as the result banner and 10 taller than the runs disc. Starting at 258, the
// slot reaches 388 units down, so a larger face needs this size looked at again.
constexpr Vec2 kSlotSize{kResultSize.x, kRunsDiscSize + 10};

// Every face hangs from the top edge of the slot, so each starts at the same line.
GameObject& Face(GameObject& slot, const std::string& name, Vec2 size) {
    return Anchored(slot, name, Vec2(0.5f, 1), Vec2(0.5f, 1), Vec2(0), size).gameObject();
}

// Makes a hidden banner with an empty gold label. The label comes back through the reference
// parameter, which lets the shot banner store it in UIManager and the result banner store it
// straight in its slot entry. A corner radius of half the height rounds the ends fully, 37 for a
// banner 74 high.
GameObject& BannerFace(GameObject& slot, const std::string& name, Vec2 size, engine::Ref<engine::Text>& label) {
    GameObject& banner = Face(slot, name, size);
    Fill(banner, Sprite::RoundedRect("banner", size.y / 2), kBannerColor).raycastTarget = false;
    label = &Label(banner, "Text", "", Vec2(0, 2), size - Vec2(40, 18), theme::kTitleFontSize, theme::kGold, true);
    banner.SetActive(false);
    return banner;
}

// The same objects are handed to both UIManager and the slot's Shot entry, so a part replaced here
// must be replaced in both. The entry's label is copied from UIManager's, which BannerFace has to
// fill first.
void BuildShotBanner(GameObject& slot, UIManager& ui, MessageSlot& messages) {
    MessageSlot::Face& face = messages.FaceOf(MessageSlot::Kind::Shot);
    GameObject& banner = BannerFace(slot, "ShotIndication", kBannerSize, ui.shotIndicationText);
    // The rule lies just inside the bottom edge: its centre is at -37 + 3 = -34, and it stops 30
    // units short of the banner at each end.
    Image& art = UiFactory::CreateImage(banner, "Rule", Vec2(0, -kBannerSize.y / 2 + 3), Vec2(kBannerSize.x - 60, 4));
    art.sprite = Sprite::RoundedRect("rule", 2);
    art.color = theme::kGold;
    art.raycastTarget = false;
    ui.shotIndicationImage = &art;
    ui.shotIndication = &banner;
    face.object = banner;
    face.label = ui.shotIndicationText;
    face.seconds = kBannerSeconds;

    // How early or late the swing was, on a pill just under its grade; it goes with it.
    GameObject& feedback =
        Anchored(banner, "TimingFeedback", Vec2(0.5f, 0), Vec2(0.5f, 1), Vec2(0, -8), kFeedbackSize).gameObject();
    // Banner, gap and pill come to 74 + 8 + 38 = 120 units, within the slot's 130.
    Fill(feedback, Sprite::RoundedRect("feedback", kFeedbackSize.y / 2), kBannerColor).raycastTarget = false;
    ui.timingFeedbackText =
        &Label(feedback, "Text", "", Vec2(0), kFeedbackSize - Vec2(20, 6), theme::kBodyFontSize, theme::kText, true);
    // Hidden by its own switch besides the banner's, so showing the banner does not by itself
    // bring out an empty pill.
    feedback.SetActive(false);
    ui.timingFeedback = &feedback;
    // Registered as the detail of the Shot entry and not as a face of its own, since it belongs to
    // the same message.
    face.detailObject = feedback;
    face.detailLabel = ui.timingFeedbackText;
}

// Only the slot gets handles to this banner; UIManager is not involved.
void BuildResultBanner(GameObject& slot, MessageSlot& messages) {
    MessageSlot::Face& face = messages.FaceOf(MessageSlot::Kind::Result);
    GameObject& banner = BannerFace(slot, "ResultIndication", kResultSize, face.label);
    face.object = banner;
    face.seconds = kResultSeconds;
}

// The number is shown as a picture and not as text, so the entry has no label and relies on onShow
// to choose the sprite.
void BuildRunsPopup(GameObject& slot, UIManager& ui, MessageSlot& messages) {
    GameObject& popup = Face(slot, "ScoreIndication", Vec2(kRunsDiscSize));
    Disc(popup, "Disc", Vec2(0), kRunsDiscSize, theme::kGold);
    Ring(popup, "Ring", Vec2(0), kRunsDiscSize, 6, theme::kGoldDeep);
    // 66 units square and raised by 8, the picture ends at -25, just where the caption's box
    // begins.
    Image& runs = UiFactory::CreateImage(popup, "Runs", Vec2(0, 8), Vec2(kRunsDiscSize * 0.55f));
    runs.color = theme::kTextOnGold;
    runs.raycastTarget = false;
    ui.scoreIndicationImage = &runs;
    ui.scoreInndicationText =
        &Label(popup, "Caption", "RUNS", Vec2(0, -36), Vec2(90, 22), theme::kSmallFontSize, theme::kTextOnGold, true);
    // Numbers are appended in order, so the picture for n sits at index n - 1 as long as the list
    // was empty before: "4" is at index 3.
    for (int n = 1; n <= kRunsSprites; ++n)
        ui.runsSprite.push_back(Sprite::Glyph("runs_" + std::to_string(n), std::to_string(n)));
    popup.SetActive(false);
    ui.scoreIndication = &popup;
    MessageSlot::Face& face = messages.FaceOf(MessageSlot::Kind::Runs);
    face.object = popup;
    face.seconds = kRunsPopupSeconds;
    engine::Ref<UIManager> target(ui);
    // Passes the message's own text on to pick the picture. The Ref is tested because the message
    // may come up after the manager has gone.
    face.onShow = [target](const MessageSlot::Message& m) {
        if (target) target->ShowRunsSprite(m.text);
    };
}

void BuildRunsMeter(GameObject& screen, UIManager& ui) {
    // The scoring shows and hides the meter through its slider's own object, which
    // therefore carries everything the meter shows.
    GameObject& holder =
        Anchored(screen, "RunsMeter", Vec2(0.5f, 0), Vec2(0.5f, 0), Vec2(0, 56), kMeterSize).gameObject();
    engine::Slider& slider = UiFactory::CreateSlider(holder, "RunsSlider", Vec2(0), kMeterSize);
    // With a range from 0 to kMostRuns the slider's value is itself a number of runs, and needs no
    // scaling.
    slider.SetMinValue(0);
    slider.SetMaxValue(RunsMeter::kMostRuns);
    // The bar only displays; the player must not be able to drag it, so its handle is hidden too.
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
        // Run n lies n / kMostRuns of the way along, from -150 to 150. The loop leaves out 0 and
        // kMostRuns, which are the bar's own ends.
        const float x = -kMeterSize.x / 2 + kMeterSize.x * static_cast<float>(run) / RunsMeter::kMostRuns;
        Image& tick =
            UiFactory::CreateImage(meterObject, "Tick" + std::to_string(run), Vec2(x, 0), Vec2(3, kMeterSize.y + 6));
        tick.color = theme::kPanelBorder;
        tick.raycastTarget = false;
    }
    // The component sits on the slider's object, so it is switched on and off with the bar.
    auto& meter = meterObject.AddComponent<RunsMeter>();
    meter.slider = slider;
    // Centred 36 past the bar's right end with a radius of 26, which leaves a gap of 10.
    Image& count = Disc(meterObject, "RunsDisc", Vec2(kMeterSize.x / 2 + 36, 0), 52, kBannerColor);
    meter.runsText =
        &Label(count.gameObject(), "Runs", "0", Vec2(0), Vec2(44, 40), theme::kHeadingFontSize, theme::kGold, true);
    // Hides the pill, ticks and count along with the bar; the holder around them stays active.
    meterObject.SetActive(false);
    ui.runsSlider = slider;
}

// The wording is set here, yet the label is still handed to the slot's Record entry like those of
// the other banners.
void BuildHighScoreBadge(GameObject& slot, UIManager& ui, MessageSlot& messages) {
    GameObject& badge = Face(slot, "NewHighScoreIndication", kBadgeSize);
    Fill(badge, Sprite::RoundedRect("badge", kBadgeSize.y / 2), theme::kGold).raycastTarget = false;
    MessageSlot::Face& face = messages.FaceOf(MessageSlot::Kind::Record);
    face.label = &Label(badge, "Text", "NEW HIGH SCORE!", Vec2(0), kBadgeSize - Vec2(40, 12), theme::kBodyFontSize,
                        theme::kTextOnGold, true);
    badge.SetActive(false);
    ui.newHighScoreIndication = &badge;
    face.object = badge;
    face.seconds = kHighScoreSeconds;
}

// One slot for every message of the match: they take turns, none is drawn over another.
void BuildMessageSlot(GameObject& screen, UIManager& ui) {
    GameObject& slot =
        Anchored(screen, "MessageSlot", Vec2(0.5f, 1), Vec2(0.5f, 1), Vec2(0, -kSlotTop), kSlotSize).gameObject();
    MessageSlot& messages = slot.AddComponent<MessageSlot>();
    // Set before the faces are built, as each builder below takes its entry from this component.
    ui.messages = messages;
    BuildShotBanner(slot, ui, messages);
    BuildResultBanner(slot, messages);
    BuildRunsPopup(slot, ui, messages);
    BuildHighScoreBadge(slot, ui, messages);
}

void BuildBowlerResetButton(GameObject& screen, UIManager& ui) {
    GameObject& holder =
        Anchored(screen, "BowlerResetButton", Vec2(0, 1), Vec2(0, 1), Vec2(24, -110), Vec2(168, 52)).gameObject();
    // The holder fixes the place at the screen's top left; the button fills it exactly, both being
    // 168 by 52.
    engine::Button& button =
        TextButton(holder, "Button", "NEW BALL", Vec2(0), Vec2(168, 52), theme::kPanelRaised.WithAlpha(0.9f));
    engine::Ref<UIManager> target(ui);
    button.onClick.AddListener([target] {
        if (target) target->ClickedBowlerResetButton();
    });
}

}  // namespace

// The three parts share only the screen and ui, and none reads what another has written.
void BuildInMatchIndicators(GameObject& inMatchScreen, UIManager& ui) {
    BuildRunsMeter(inMatchScreen, ui);
    BuildMessageSlot(inMatchScreen, ui);
    BuildBowlerResetButton(inMatchScreen, ui);
}

}  // namespace scenes::menu
