/*
 * Builds the hub screen from a few tile helpers: the brand with the high score, four mode tiles, a
 * row of six shop tiles, and the tournament and spin buttons. Clicks are bound to methods of one
 * MainMenuScreen component, which is therefore added before the first tile. The helpers return
 * pointers to the buttons they make, and the builder copies some of these into the component's
 * fields so that the menu can change those tiles later; for the other tiles the result is dropped.
 */
#include "scenes/menu/MainMenuBuilder.h"

#include <string>
#include <string_view>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Theme.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiRect.h"
#include "game/menus/MainMenuScreen.h"
#include "scenes/menu/HubWidgets.h"
#include "scenes/menu/Icons.h"
#include "scenes/menu/MenuWidgets.h"

namespace scenes::menu {
namespace {

using engine::Button;
using engine::Color;
using engine::GameObject;
using engine::Sprite;
using engine::Vec2;
namespace theme = engine::theme;

// Four tiles 270 wide at a pitch of 290 leave gaps of 20 and reach from x = -570 to 570.
constexpr Vec2 kModeTile{270, 300};
constexpr float kModePitch = 290;
// Six tiles 190 wide at a pitch of 204 leave gaps of 14 and reach from x = -605 to 605, so the
// shop row is the wider of the two and the first to meet the sides if a tile is added.
constexpr Vec2 kShopTile{190, 120};
constexpr float kShopPitch = 204;
// The shop row's centre: high enough that the tiles clear the advert banner along the
// bottom edge in a 1024x600 window too.
constexpr float kShopRowY = -236;
// Slightly see-through, so a little of the backdrop shows in the tiles.
constexpr Color kTileFace = Color::Hex(0x14213d, 0.94f);

using Handler = void (MainMenuScreen::*)();

// Makes a bare clickable panel: a rounded image that is also the button's target graphic. The
// caller adds the contents as children of the returned button's object.
Button& Tile(GameObject& parent, const std::string& name, Vec2 centre, Vec2 size, Color face) {
    engine::UiRect& r = engine::UiFactory::CreateRect(parent, name, centre, size);
    engine::Image& image = Fill(r.gameObject(), Sprite::RoundedRect("tile", theme::kPanelRadius), face);
    Button& button = r.gameObject().AddComponent<Button>();
    button.targetGraphic = &image;
    return button;
}

// A round badge with the tile's drawn icon; it is a button of its own.
Button& Icon(GameObject& tile, const std::string& name, std::string_view icon, Vec2 centre, float size, Color color) {
    engine::UiRect& r = engine::UiFactory::CreateRect(tile, name, centre, Vec2(size));
    engine::Image& disc = Fill(r.gameObject(), Sprite::Circle("icon"), color);
    Button& button = r.gameObject().AddComponent<Button>();
    button.targetGraphic = &disc;
    // The drawing takes 70 percent of the badge, which leaves a rim of the badge's colour around
    // it; a badge of 96 holds an icon about 67 across.
    icons::Place(r.gameObject(), icon, Vec2(0), size * 0.7f);
    return button;
}

// A caption that is itself a button (a transparent face).
Button& TextTap(GameObject& tile, const std::string& name, const std::string& text, Vec2 centre, float width,
                float fontSize) {
    engine::UiRect& r = engine::UiFactory::CreateRect(tile, name, centre, Vec2(width, fontSize + 16));
    // The face is fully transparent but still an image, which gives the button an area to be hit
    // and a target graphic. It is 8 units taller than the label in it.
    engine::Image& face = Fill(r.gameObject(), Sprite::Box("text_tap"), Color::Hex(0x000000, 0));
    Button& button = r.gameObject().AddComponent<Button>();
    button.targetGraphic = &face;
    Label(r.gameObject(), "Text", text, Vec2(0), Vec2(width, fontSize + 8), fontSize, theme::kText, true);
    return button;
}

// The parts of one mode tile that can be clicked. The pointers do not own the buttons, which
// belong to the screen's object tree, so they are good only while that tree exists.
struct ModeTile {
    Button* tile;
    Button* icon;
    Button* text;
    Button* play;
};

// Builds one mode tile and derives the object names from `name`: "Exhibition" gives
// ExhibitionButton, ExhibitionIcon, ExhibitionText and ExhibitionPlayButton. The first is a child
// of the screen and the others are children of the tile.
ModeTile BuildModeTile(GameObject& screen, MainMenuScreen& menu, const std::string& name, const std::string& title,
                       std::string_view icon, const std::string& blurb, float x, Color accent, Handler handler) {
    ModeTile t{};
    t.tile = &Tile(screen, name + "Button", Vec2(x, 20), kModeTile, kTileFace);
    GameObject& tile = t.tile->gameObject();
    t.icon = &Icon(tile, name + "Icon", icon, Vec2(0, 62), 96, accent);
    t.text = &TextTap(tile, name + "Text", title, Vec2(0, -14), kModeTile.x - 30, theme::kBodyFontSize);
    Label(tile, "Blurb", blurb, Vec2(0, -48), Vec2(kModeTile.x - 30, 24), theme::kSmallFontSize, theme::kTextMuted);
    t.play = &TextButton(tile, name + "PlayButton", "PLAY", Vec2(0, -106), Vec2(170, 52));
    // The icon, the caption and the play button are buttons lying on top of the tile, so each is
    // bound to the tile's own handler. A part left out of this list would be a spot on the tile
    // where a click does not start the mode.
    for (Button* b : {t.tile, t.icon, t.text, t.play}) Bind(*b, menu, handler);
    return t;
}

// The same idea as ModeTile without a play button; the pointers are borrowed in the same way.
struct ShopTile {
    Button* tile;
    Button* icon;
    Button* text;
};

// The smaller tile has its icon on the left and its caption on the right. The icon ends at x = -24
// and the caption starts at -21, so a larger icon or a wider caption would make them overlap.
ShopTile BuildShopTile(GameObject& screen, MainMenuScreen& menu, const std::string& name, const std::string& title,
                       std::string_view icon, float x, Color accent, Handler handler) {
    ShopTile t{};
    t.tile = &Tile(screen, name + "Button", Vec2(x, kShopRowY), kShopTile, kTileFace);
    GameObject& tile = t.tile->gameObject();
    t.icon = &Icon(tile, name + "Icon", icon, Vec2(-56, 0), 64, accent);
    t.text = &TextTap(tile, name + "Text", title, Vec2(34, 0), 110, theme::kSmallFontSize);
    for (Button* b : {t.tile, t.icon, t.text}) Bind(*b, menu, handler);
    return t;
}

}  // namespace

void BuildMainMenuScreen(GameObject& screen) {
    // Built inactive: the registry shows the screen when the start-up is over.
    screen.SetActive(false);
    Fill(screen, Sprite::Box("backdrop"), theme::kBackdrop.WithAlpha(0.9f));
    MainMenuScreen& menu = screen.AddComponent<MainMenuScreen>();

    // Anchored to the top left corner, 28 in from the side and 20 down, so the brand stays in its
    // corner when the canvas changes shape. The mode and shop tiles are placed from the centre
    // instead.
    engine::UiRect& brand = Anchored(screen, "Brand", Vec2(0, 1), Vec2(0, 1), Vec2(28, -20), Vec2(420, 110));
    Disc(brand.gameObject(), "Ball", Vec2(-160, 0), 78, Color::Hex(0xb3141b));
    Ring(brand.gameObject(), "Seam", Vec2(-160, 0), 62, 3, Color::Hex(0xf6f4ec, 0.8f));
    Label(brand.gameObject(), "Title", "CRICKET", Vec2(40, 18), Vec2(300, 56), theme::kTitleFontSize, theme::kGold,
          true)
        .alignment = engine::TextAnchor::MiddleLeft;
    // The menu keeps this text so that the record can replace the starting 0.
    menu.highScore = &Label(brand.gameObject(), "HighScore", "HIGH SCORE: 0", Vec2(40, -28), Vec2(300, 30),
                            theme::kSmallFontSize, theme::kText, true);
    menu.highScore->alignment = engine::TextAnchor::MiddleLeft;
    BuildTopBar(screen, "MainMenu");

    // Centre of the first of four tiles, one and a half pitches left of the middle. The tiles
    // stand at x = -435, -145, 145 and 435.
    const float left = -1.5f * kModePitch;
    // The challenges and beat-your-best tiles are never locked: the menu keeps no hold on them.
    BuildModeTile(screen, menu, "Challenges", "CHALLENGES", "challenges", "Fifty levels to climb", left,
                  theme::kGoldDeep, &MainMenuScreen::ChellenegsButtonClicked);
    // The four buttons of this tile go into four separate fields below. They have to be copied as
    // a set, since a change made to the tile alone would leave its icon, caption and play button
    // as they were.
    const ModeTile exhibition =
        BuildModeTile(screen, menu, "Exhibition", "EXHIBITION", "exhibition", "Five overs, a set target",
                      left + kModePitch, theme::kAccent, &MainMenuScreen::ExhibitionMatchButtonPressed);
    menu.exhibitionMatch = exhibition.tile;
    menu.exhibitionMatchIcon = exhibition.icon;
    menu.exhibitionMatchText = exhibition.text;
    menu.exhibitionMatchPlayBtn = exhibition.play;
    const ModeTile single =
        BuildModeTile(screen, menu, "SingleWicket", "SINGLE WICKET", "single_wicket", "Stake coins, beat a rival",
                      left + 2 * kModePitch, theme::kInfo, &MainMenuScreen::SingleWicketButtonPressed);
    menu.singleWicketMatch = single.tile;
    menu.singleWicketMatchPlayIcon = single.icon;
    menu.singleWicketMatchPlayText = single.text;
    menu.singleWicketMatchPlayBtn = single.play;

    BuildModeTile(screen, menu, "BeatYourBest", "BEAT YOUR BEST", "beat_your_best", "Bat until you are out",
                  left + 3 * kModePitch, theme::kDanger, &MainMenuScreen::BeatYourBest);

    // Centre of the first of six tiles. An even count has no tile in the middle, hence the extra
    // half pitch: -408 - 102 = -510, and slot 5 lands at 510.
    const float shopLeft = -2 * kShopPitch - kShopPitch / 2;
    auto shop = [&](int slot) { return shopLeft + static_cast<float>(slot) * kShopPitch; };
    BuildShopTile(screen, menu, "MiniGame", "MINI GAME", "mini_game", shop(0), theme::kInfo, &MainMenuScreen::MiniGame);
    BuildShopTile(screen, menu, "Practice", "PRACTICE", "practice", shop(1), theme::kAccent, &MainMenuScreen::Practice);
    const ShopTile store = BuildShopTile(screen, menu, "Store", "STORE", "store", shop(2), theme::kGoldDeep,
                                         &MainMenuScreen::StoreButtonClicked);
    menu.storeButton = store.tile;
    menu.storeBtnIcon = store.icon;
    menu.storeBtnText = store.text;
    const ShopTile kit = BuildShopTile(screen, menu, "Customize", "KIT", "kit", shop(3), theme::kAccent,
                                       &MainMenuScreen::CustomizationButtonClicked);
    menu.customizeButton = kit.tile;
    menu.customizationBtnIcon = kit.icon;
    menu.customizationBtnText = kit.text;
    // Store, kit and no-adverts are the three shop tiles whose parts the menu holds; mini game,
    // practice and statistics are bound to their handlers and then left alone.
    const ShopTile noAds = BuildShopTile(screen, menu, "NoAds", "NO ADS", "no_ads", shop(4), theme::kDanger,
                                         &MainMenuScreen::NoAdsButtonPressed);
    menu.noAds = noAds.tile;
    menu.noAdsBtnIcon = noAds.icon;
    menu.noAdsBtnText = noAds.text;
    BuildShopTile(screen, menu, "Statistics", "STATISTICS", "statistics", shop(5), theme::kPanelBorder,
                  &MainMenuScreen::StatisticsButtonClicked);

    // Covers y = 193 to 251, which leaves 23 units above the mode tiles, whose top edge is at 170.
    Button& tournament = Tile(screen, "TournamentButton", Vec2(0, 222), Vec2(340, 58), theme::kGoldDeep);
    Bind(tournament, menu, &MainMenuScreen::TournamentButtonClicked);
    Label(tournament.gameObject(), "Text", "TOURNAMENT", Vec2(0), Vec2(300, 36), theme::kBodyFontSize,
          theme::kTextOnGold, true);
    icons::Adorn(tournament, "trophy");

    // Hangs from the top right corner, 20 in and 100 down. The face, button, icon and label are
    // put together by hand here, with the icon ending at x = -28 and the label starting at -23.
    engine::UiRect& wheel = Anchored(screen, "SpinWheelButton", Vec2(1, 1), Vec2(1, 1), Vec2(-20, -100), Vec2(160, 56));
    engine::Image& wheelFace =
        Fill(wheel.gameObject(), Sprite::RoundedRect("button", theme::kButtonRadius), theme::kGoldDeep);
    Button& spin = wheel.gameObject().AddComponent<Button>();
    spin.targetGraphic = &wheelFace;
    icons::Place(wheel.gameObject(), "wheel", Vec2(-48, 0), 40, theme::kTextOnGold);
    Label(wheel.gameObject(), "Text", "SPIN", Vec2(22, 0), Vec2(90, 36), theme::kBodyFontSize, theme::kTextOnGold,
          true);
    Bind(spin, menu, &MainMenuScreen::SpinWheelButtonClicked);
}

}  // namespace scenes::menu
