/*
 * Builds the single wicket screen and fills the fields of its SingleWicketMatchListner: a card for
 * each side, the pot between them, the top bar, and the play, back and loading pieces. SideCard
 * makes both cards from one recipe and returns pointers to the parts that BuildSingleWicketScreen
 * stores in the player or opponent fields. ScreenPoint converts the spots the listener takes as
 * screen positions rather than canvas positions.
 */
#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "engine/ui/Theme.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiRect.h"
#include "game/modes/HudManager.h"
#include "game/modes/SingleWicketMatchListner.h"
#include "game/ui/TopBarManager.h"
#include "scenes/menu/HubScreens.h"
#include "scenes/menu/HubWidgets.h"
#include "scenes/menu/Icons.h"
#include "scenes/menu/MenuWidgets.h"

namespace scenes::menu {

namespace {
using engine::Color;
using engine::GameObject;
using engine::Sprite;
using engine::Vec2;
namespace theme = engine::theme;

constexpr int kMatchFee = 100;
constexpr float kSideX = 330;
constexpr Vec2 kSideCard{360, 400};
constexpr float kAvatar = 170;
constexpr Color kHome = Color::Hex(0x2e9e4f);
constexpr Color kAway = Color::Hex(0x3a8dde);

// Pointers into one finished card, used only while the screen is being built. The disc isn't
// handed to the listener; it serves as a way back to its card.
struct Side {
    engine::Image* avatar;
    GameObject* disc;
    engine::Text* name;
    engine::Text* fee;
};

Side SideCard(GameObject& screen, const std::string& prefix, float x, Color team) {
    GameObject& card = engine::UiFactory::CreatePanel(screen, prefix + "Card", Vec2(x, 20), kSideCard).gameObject();
    Side s{};
    s.disc = &Disc(card, prefix + "AvatarDisc", Vec2(0, 70), kAvatar, team).gameObject();
    Ring(card, prefix + "AvatarRing", Vec2(0, 70), kAvatar + 10, 4, theme::kGold);
    // At 136 by 85 the picture's diagonal is about 160, so its corners stay inside the 170 disc.
    s.avatar =
        &engine::UiFactory::CreateImage(card, prefix + "Avatar", Vec2(0, 70), Vec2(kAvatar * 0.8f, kAvatar * 0.5f));
    s.avatar->color = theme::kText;
    s.avatar->raycastTarget = false;
    s.name =
        &Label(card, prefix + "Name", "", Vec2(0, -48), Vec2(320, 40), theme::kHeadingFontSize, theme::kText, true);
    Caption(card, "FeeCaption", "STAKE", Vec2(0, -104), 200);
    Disc(card, "Coin", Vec2(-44, -140), 30, theme::kGold);
    s.fee = &Label(card, prefix + "Fee", "0", Vec2(16, -140), Vec2(120, 36), theme::kBodyFontSize, theme::kGold, true);
    return s;
}

// Canvas units from the centre to screen points from the bottom-left, at the reference size.
Vec2 ScreenPoint(Vec2 canvas) {
    // The origin moves from the centre to the corner and y points up in both, so only halves are
    // added: on a 1280 by 720 reference, (-330, -120) would become (310, 240).
    return Vec2(canvas.x + engine::Screen::kDefaultWidth / 2.0f, canvas.y + engine::Screen::kDefaultHeight / 2.0f);
}
}  // namespace

void BuildSingleWicketScreen(GameObject& screen, const HudManager& hud) {
    screen.SetActive(false);
    Fill(screen, Sprite::Box("backdrop"), theme::kBackdrop);
    auto& listner = screen.AddComponent<SingleWicketMatchListner>();
    listner.matchFee = kMatchFee;
    // Nothing here refreshes these lists later, so the hud's player pool has to be filled before
    // this function is called.
    listner.allAvatars = hud.playerAvatars;
    listner.names = hud.playerNames;
    listner.questionMark = Sprite::Glyph("avatar_unknown", "?");

    Label(screen, "Title", "SINGLE WICKET", Vec2(0, 300), Vec2(500, 56), theme::kTitleFontSize, theme::kGold, true);
    // The store button is picked out below by its name, SingleWicketStore, so renaming that button
    // means changing the search as well.
    TopBarManager& bar = BuildTopBar(screen, "SingleWicket");
    listner._topBarManager = bar;
    listner.settingsBtn = bar.settingsButton->GetComponent<engine::Button>();
    // The top bar's "+" opens the store.
    for (auto* b : bar.gameObject().GetComponentsInChildren<engine::Button>(true))
        if (b->name() == "SingleWicketStore") listner.addCoinButton = b;

    const Side player = SideCard(screen, "Player", -kSideX, kHome);
    listner.playerAvatar = player.avatar;
    listner.playerName = player.name;
    listner.playerFee = player.fee;
    const Side opponent = SideCard(screen, "Opponent", kSideX, kAway);
    listner.opponentAvatar = opponent.avatar;
    listner.opponentName = opponent.name;
    listner.opponentFee = opponent.fee;
    // The question mark goes on the opponent's card, reached as the parent of its disc, at the
    // same spot as the avatar. Being created after the avatar, it is drawn over it.
    engine::Image& temp = engine::UiFactory::CreateImage(opponent.disc->transform().parent()->gameObject(),
                                                         "OpponentAvatarTemp", Vec2(0, 70), Vec2(kAvatar * 0.6f));
    temp.sprite = Sprite::Glyph("avatar_unknown", "?");
    temp.color = theme::kText;
    temp.raycastTarget = false;
    listner.opponentAvatarTemp = &temp.gameObject();

    Disc(screen, "VsDisc", Vec2(0, 90), 96, theme::kDanger);
    Label(screen, "Vs", "VS", Vec2(0, 90), Vec2(80, 44), theme::kHeadingFontSize, theme::kText, true);
    Caption(screen, "PotCaption", "POT", Vec2(0, 10), 200);
    Disc(screen, "PotCoin", Vec2(-46, -24), 34, theme::kGold);
    listner.totalBetCash =
        &Label(screen, "TotalBetCash", "0", Vec2(20, -24), Vec2(120, 40), theme::kHeadingFontSize, theme::kGold, true);
    // These follow the layout: the stake line is at -140 in a card centred at 20, which gives -120
    // on the screen, and the pot's total is at -24. Moving either means changing these too.
    listner.cashStartPosition = ScreenPoint(Vec2(-kSideX, -120));
    listner.cashStartPositionOpponent = ScreenPoint(Vec2(kSideX, -120));
    listner.potPosition = ScreenPoint(Vec2(0, -24));

    engine::Button& play = TextButton(screen, "SingleWicketPlay", "PLAY", Vec2(0, -270), Vec2(260, 72));
    Bind(play, listner, &SingleWicketMatchListner::PlayButtonPressed);
    listner.playMatchButton = &play.gameObject();
    engine::Button& back = icons::Adorn(
        TextButton(screen, "SingleWicketBack", "BACK", Vec2(-520, -290), Vec2(180, 60), theme::kPanelRaised), "back");
    Bind(back, listner, &SingleWicketMatchListner::BackButtonPressed);
    listner.backButton = &back.gameObject();
    // Shares its place with PLAY, so it starts hidden; the listener holds both objects and can
    // swap one for the other.
    engine::Text& loading = Label(screen, "LoadingText", "Heading out to the middle...", Vec2(0, -270), Vec2(600, 44),
                                  theme::kBodyFontSize, theme::kTextMuted, true);
    loading.gameObject().SetActive(false);
    listner.loadingText = &loading.gameObject();
}

}  // namespace scenes::menu
