/*
 * Builds the opponent search screen and two popups that offer a game mode. The search screen shows
 * four slots, the player's and three opponents', and gives a MiniGameMultiplayer component the
 * pictures, names and widgets it works with. The popups share one layout helper and differ in
 * their component, their texts and the methods their buttons call. Click handlers that call a
 * component hold a Ref to it and test it first, so they do nothing when it is empty.
 */
#include "scenes/menu/MatchmakingScreen.h"

#include <string>

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Theme.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiRect.h"
#include "game/core/ScreenIds.h"
#include "game/minigame/MiniGameMultiplayer.h"
#include "game/minigame/MultiplayerPopup.h"
#include "game/modes/ChallengesPopup.h"
#include "game/ui/MenuManager.h"
#include "game/ui/ScreenManager.h"
#include "scenes/menu/Icons.h"
#include "scenes/menu/MenuWidgets.h"
#include "scenes/minigame/MiniGameAvatars.h"

namespace scenes::menu {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Image;
using engine::Ref;
using engine::Sprite;
using engine::Vec2;
namespace theme = engine::theme;

// The names the search settles on, in the order of the avatars.
const char* const kNames[] = {"Arjun", "Kabir", "Rohan", "Vikram", "Ishaan", "Dev", "Aarav", "Neel"};
// One slot's base size, from which the parts are derived: the picture is 110, the ring around it
// 130 and the frame 190 by 250.
constexpr float kSlot = 150;

// Makes a picture that ignores the pointer. It has no sprite yet; the caller sets one here or
// leaves that to the search component.
Image& Avatar(GameObject& parent, const std::string& name, Vec2 at, Color color) {
    Image& i = engine::UiFactory::CreateImage(parent, name, at, Vec2(kSlot - 40));
    i.color = color;
    i.raycastTarget = false;
    return i;
}

// The shared popup layout: a scrim over the screen, a card, a play button and a close button in
// the card's top right corner. `play` is the play button's object name, not its caption, so the
// two popups' buttons can be told apart. The callbacks are passed by value and handed to the
// buttons, which outlive this call.
void Offer(GameObject& screen, const char* title, const char* body, const char* play, std::function<void()> onPlay,
           std::function<void()> onCross) {
    Fill(screen, Sprite::Box("scrim"), theme::kScrim);
    Image& card = engine::UiFactory::CreatePanel(screen, "Card", Vec2(0), Vec2(560, 320));
    Label(card.gameObject(), "Title", title, Vec2(0, 105), Vec2(500, 50), theme::kHeadingFontSize, theme::kGold, true);
    Label(card.gameObject(), "Body", body, Vec2(0, 30), Vec2(500, 40), theme::kBodyFontSize);
    TextButton(card.gameObject(), std::string(play), "PLAY", Vec2(0, -70), Vec2(280, 70)).onClick.AddListener(onPlay);
    icons::Adorn(TextButton(card.gameObject(), "CloseButton", "", Vec2(245, 125), Vec2(52, 52), theme::kPanelRaised),
                 "close")
        .onClick.AddListener(onCross);
}

}  // namespace

void BuildMatchmakingScreen(GameObject& screen) {
    Fill(screen, Sprite::Box("backdrop"), theme::kBackdrop);
    auto& search = screen.AddComponent<MiniGameMultiplayer>();
    Label(screen, "Title", "FINDING OPPONENTS", Vec2(0, 280), Vec2(800, 60), theme::kTitleFontSize, theme::kGold, true);
    // Pictures and names have to be in the component before the slots are built, because the
    // player's slot takes its sprite from the first entry. That also means the list must hold at
    // least one picture.
    search.allAvatars = minigame::AvatarSprites();
    search.opponentNames.assign(std::begin(kNames), std::end(kNames));
    // Ring colours by slot, the first being the player's. Both this array and the x positions need
    // an entry for each of the four slots the loop visits.
    const Color slots[] = {theme::kGold, Color::Hex(0xe8407a), Color::Hex(0x4fa3e8), Color::Hex(0xa66be8)};
    const float xs[] = {-420, -140, 140, 420};
    for (int k = 0; k < 4; ++k) {
        Image& frame = engine::UiFactory::CreatePanel(screen, "Slot" + std::to_string(k), Vec2(xs[k], 60),
                                                      Vec2(kSlot + 40, kSlot + 100));
        Ring(frame.gameObject(), "Rim", Vec2(0, 25), kSlot - 20, 5, slots[k]);
        // The player is known from the start, so this slot gets its final picture and name at
        // once. The `continue` also keeps k = 0 away from the lookups below, where k - 1 would be
        // an index of -1.
        if (k == 0) {
            search.playerAvatar = Avatar(frame.gameObject(), "PlayerAvatar", Vec2(0, 25), theme::kText);
            search.playerAvatar->sprite = search.allAvatars[0];
            Label(frame.gameObject(), "Name", "YOU", Vec2(0, -95), Vec2(170, 34), theme::kBodyFontSize, theme::kText,
                  true);
            continue;
        }
        // The question mark and the real picture lie on the same spot. The picture starts
        // inactive, so the question mark is what shows until the search swaps them.
        Image& temp = Avatar(frame.gameObject(), "Placeholder", Vec2(0, 25), theme::kTextMuted);
        temp.sprite = Sprite::Glyph("mini_unknown", "?");
        Image& avatar = Avatar(frame.gameObject(), "Avatar", Vec2(0, 25), slots[k]);
        avatar.gameObject().SetActive(false);
        engine::Text& name = Label(frame.gameObject(), "Name", "", Vec2(0, -95), Vec2(170, 34), theme::kBodyFontSize,
                                   theme::kText, true);
        // The component has numbered fields instead of arrays, so these tables of pointers map a
        // slot to its fields: k = 1 fills the opponent1 fields and k = 3 the opponent3 ones. The
        // three tables must keep the same order, or a name would appear under another opponent's
        // picture.
        Ref<Image>* avatars[] = {&search.opponent1Avatar, &search.opponent2Avatar, &search.opponent3Avatar};
        Ref<Image>* temps[] = {&search.opponent1AvatarTemp, &search.opponent2AvatarTemp, &search.opponent3AvatarTemp};
        Ref<engine::Text>* names[] = {&search.opponent1Name, &search.opponent2Name, &search.opponent3Name};
        *avatars[k - 1] = avatar;
        *temps[k - 1] = temp;
        *names[k - 1] = name;
    }
    // The component keeps the text's object and not the text itself, which lets it show or hide
    // the line as a whole.
    search.loadingText =
        Label(screen, "Searching", "SEARCHING...", Vec2(0, -80), Vec2(600, 44), theme::kHeadingFontSize).gameObject();
    // The ring is centred on the same point as the searching text and starts hidden; the component
    // gets its object and can turn it on.
    Image& spinner = Ring(screen, "Circle", Vec2(0, -80), 70, 8, theme::kAccentLight);
    spinner.gameObject().SetActive(false);
    search.Circle = spinner.gameObject();
    // Where the medium rectangle advert shows while the search runs.
    Anchored(screen, "MrecSlot", Vec2(0.5f, 0), Vec2(0.5f, 0), Vec2(0, 20), Vec2(300, 150));
    // Made once and copied into the handlers below, since a captured reference to this local would
    // dangle after the function returns.
    Ref<MiniGameMultiplayer> ref(search);
    auto& back = icons::Adorn(
        TextButton(screen, "MatchmakingBack", "BACK", Vec2(-540, 300), Vec2(140, 56), theme::kPanelRaised), "back");
    back.onClick.AddListener([ref] {
        if (ref) ref->PauseButtonPressed();
    });
    search.backButton = back.gameObject();
    auto& play = TextButton(screen, "MatchmakingPlay", "PLAY", Vec2(0, -220), Vec2(260, 70));
    play.onClick.AddListener([ref] {
        if (ref) ref->PlayButtonPressed();
    });
    // The back, play and settings buttons are also handed to the component, so it can change them
    // as the search goes on as well as receive their clicks.
    search.playMatchButton = play.gameObject();
    auto& settings =
        TextButton(screen, "MatchmakingSettings", "SETTINGS", Vec2(540, 300), Vec2(160, 56), theme::kPanelRaised);
    // The screen manager is looked up at the time of the click, not now, and a null result makes
    // the click do nothing. The handler therefore captures nothing.
    settings.onClick.AddListener([] {
        if (ScreenManager* screens = MenuManager::Screens()) screens->ShowPanel(ScreenId::kSettings);
    });
    search.settingsBtn = settings;
}

// The component sits on the popup's root object, and both buttons lead back to it: PLAY starts the
// mode through it and the close button calls its Cross method.
void BuildChallengesPopup(GameObject& screen) {
    auto& popup = screen.AddComponent<ChallengesPopup>();
    Ref<ChallengesPopup> ref(popup);
    Offer(
        screen, "TRY THE CHALLENGES", "Fifty levels, each a target to chase.", "ChallengesPopupPlay",
        [ref] {
            if (ref) ref->PlayChallengesModeGameplayPopup();
        },
        [ref] {
            if (ref) ref->Cross();
        });
}

// Built the same way as the challenges popup, with its own component type. The play button's name
// differs too, so a search by name does not mix up the two popups.
void BuildMultiplayerPopup(GameObject& screen) {
    auto& popup = screen.AddComponent<MultiplayerPopup>();
    Ref<MultiplayerPopup> ref(popup);
    Offer(
        screen, "PLAY MULTIPLAYER", "Take on a named opponent, one wicket each.", "MultiplayerPopupPlay",
        [ref] {
            if (ref) ref->PlayMultiplayerModeGameplayPopup();
        },
        [ref] {
            if (ref) ref->Cross();
        });
}

}  // namespace scenes::menu
