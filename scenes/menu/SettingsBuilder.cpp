/*
 * Builds the settings popup in two columns and connects its controls to the components that act on
 * them. SettingsListner sits on the screen object and takes the switches and the rating and
 * more-games buttons; the language chooser and the name manager sit on the left column and handle
 * their own rows; the right column holds the timing rows, the replay toggle and the access entry.
 * The callbacks written here keep refs, not plain references, because they stay in the controls
 * after BuildSettingsScreen has returned.
 */
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Theme.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiRect.h"
#include "game/core/PrefKeys.h"
#include "game/menus/SettingsListner.h"
#include "game/ui/LanguageSelectionListner.h"
#include "game/ui/PlayerNameManager.h"
#include "game/ui/PrefToggle.h"
#include "scenes/menu/AccessPanel.h"
#include "scenes/menu/HubScreens.h"
#include "scenes/menu/HubWidgets.h"
#include "scenes/menu/Icons.h"
#include "scenes/menu/MenuWidgets.h"
#include "scenes/menu/TimingSettingsRows.h"

namespace scenes::menu {

namespace {
using engine::GameObject;
using engine::Sprite;
using engine::Vec2;
namespace theme = engine::theme;

constexpr Vec2 kCard{1200, 680};
constexpr float kColumnX = 290;  // the switches on the left, the timing rows on the right
// In the card's coordinates the left column runs from -590 to 10; the right one is 80 narrower and
// runs from 30 to 550, leaving a gap of 20.
constexpr float kRowWidth = 600;

// A language button with its tick; the tick is what the chooser switches.
GameObject& LanguageButton(GameObject& card, LanguageSelectionListner& chooser, const std::string& name,
                           const std::string& label, float x, int index) {
    engine::Button& button = TextButton(card, name, label, Vec2(x, 52), Vec2(180, 56), theme::kPanelRaised);
    // Disc ignores clicks, so a press on the tick still reaches the button. Its left edge at -85
    // stays just inside the button's at -90.
    GameObject& tick = Disc(button.gameObject(), "Tick", Vec2(-72, 0), 26, theme::kAccentLight).gameObject();
    engine::Ref<LanguageSelectionListner> self(chooser);
    button.onClick.AddListener([self, index] {
        if (self) self->SelectLanguage(index);
    });
    return tick;
}
}  // namespace

void BuildSettingsScreen(GameObject& screen) {
    screen.SetActive(false);
    GameObject& card = PopupCard(screen, kCard);
    auto& settings = screen.AddComponent<SettingsListner>();
    engine::Ref<SettingsListner> self(settings);
    Label(card, "Title", "SETTINGS", Vec2(0, 296), Vec2(400, 56), theme::kTitleFontSize, theme::kGold, true);

    GameObject& left =
        engine::UiFactory::CreateRect(card, "Switches", Vec2(-kColumnX, 0), Vec2(kRowWidth, kCard.y)).gameObject();
    settings.sound = SwitchRow(left, "SoundButton", "SOUND", "sound", Vec2(0, 226), kRowWidth, [self](bool on) {
        if (self) self->PressedSoundButton(on);
    });
    settings.music = SwitchRow(left, "MusicButton", "MUSIC", "music", Vec2(0, 166), kRowWidth, [self](bool on) {
        if (self) self->PressedMusicButton(on);
    });
    settings.commentary =
        SwitchRow(left, "CommentaryButton", "COMMENTARY", "commentary", Vec2(0, 106), kRowWidth, [self](bool on) {
            if (self) self->PressedCommentaryButton(on);
        });

    // Commentary language, ticked by its position.
    auto& chooser = left.AddComponent<LanguageSelectionListner>();
    // The language and name rows line up with the switches: an icon, then the label up to a
    // margin short of the buttons and the field beside it.
    icons::Place(left, "language", Vec2(-kRowWidth / 2 + kRowIconSize / 2, 52), kRowIconSize);
    // The label stops at -100, 20 short of the first language button's left edge at -80 and 30
    // short of the name field's at -70.
    const float labelLeft = RowLabelLeft(kRowWidth), labelRight = -100;
    // The box is placed by its centre, so the two edges are turned into a midpoint and a width:
    // with a left edge of -240, say, the centre would be -170 and the width 140.
    Label(left, "LanguageLabel", "LANGUAGE", Vec2((labelLeft + labelRight) / 2, 52), Vec2(labelRight - labelLeft, 40),
          theme::kBodyFontSize, theme::kText, true)
        .alignment = engine::TextAnchor::MiddleLeft;
    // Ticks are pushed in the order of their indexes, English 0 and Hindi 1, so a new language
    // goes at the end with the next number. The buttons span -80 to 100 and 120 to 300, ending on
    // the row's right edge.
    chooser.checkBoxes.push_back(LanguageButton(left, chooser, "EnglishButton", "ENGLISH", 10, 0));
    chooser.checkBoxes.push_back(LanguageButton(left, chooser, "HindiButton", "हिन्दी", 210, 1));

    // The player's name, as the scoreboards show it.
    auto& names = left.AddComponent<PlayerNameManager>();
    Label(left, "NameLabel", "NAME", Vec2((labelLeft + labelRight) / 2, -10), Vec2(labelRight - labelLeft, 40),
          theme::kBodyFontSize, theme::kText, true)
        .alignment = engine::TextAnchor::MiddleLeft;
    engine::InputField& field =
        engine::UiFactory::CreateInputField(left, "PlayerNameField", "Type your name", Vec2(115, -10), Vec2(370, 56));
    field.SetCharacterLimit(PlayerNameManager::kMaxCharacters);
    field.contentType = engine::InputContentType::Name;
    names.mainInputField = field;
    names.playerName = &Label(left, "PlayerName", "YOU", Vec2(115, -52), Vec2(370, 26), theme::kSmallFontSize,
                              theme::kTextMuted, true);
    engine::Ref<PlayerNameManager> nameRef(names);
    // The typed text isn't passed on, as UpdatingName takes no argument; the manager has the field
    // itself in mainInputField, assigned before this listener is added.
    field.onValueChanged.AddListener([nameRef](const std::string&) {
        if (nameRef) nameRef->UpdatingName();
    });

    engine::Button& rate =
        TextButton(left, "RateUsButton", "RATE US", Vec2(-150, -112), Vec2(260, 60), theme::kGoldDeep);
    // RateUs is given the app id, so it needs a lambda; MoreGames is called without arguments and
    // can go through Bind.
    rate.onClick.AddListener([self] {
        if (self) self->RateUs(SettingsListner::kAppId);
    });
    settings.rateUs = &rate.gameObject();
    engine::Button& more =
        TextButton(left, "MoreGamesButton", "MORE GAMES", Vec2(150, -112), Vec2(260, 60), theme::kInfo);
    Bind(more, settings, &SettingsListner::MoreGames);
    settings.moreGames = &more.gameObject();

    // Precise timing, the timing feedback and the career statistics.
    GameObject& right =
        engine::UiFactory::CreateRect(card, "Timing", Vec2(kColumnX, 0), Vec2(kRowWidth - 80, kCard.y)).gameObject();
    Label(right, "TimingTitle", "TIMING", Vec2(0, 226), Vec2(400, 44), theme::kHeadingFontSize, theme::kGold, true);
    BuildTimingSettingsRows(right, Vec2(0, 156), screen);
    // On unless turned off: a four, six or wicket is shown again.
    engine::Toggle& replays =
        engine::UiFactory::CreateToggle(right, "ReplaysToggle", "Instant replays", Vec2(-130, -64));
    replays.gameObject().AddComponent<PrefToggle>().Bind(replays, std::string(PrefKeys::Replays), 1);
    BuildAccessEntry(right, Vec2(0, -136), screen);

    engine::Ref<GameObject> screenRef(screen);
    engine::Button& close = icons::Adorn(
        TextButton(card, "SettingsClose", "CLOSE", Vec2(0, -296), Vec2(220, 60), theme::kPanelRaised), "close");
    // Closing only hides the screen, so its components and listeners remain for the next opening,
    // and there is no apply step here.
    close.onClick.AddListener([screenRef] {
        if (screenRef) screenRef->SetActive(false);
    });
}

}  // namespace scenes::menu
