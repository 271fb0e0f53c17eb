/*
 * Lays out the text areas and buttons for the stages of a tournament and gives them to one
 * TournamentListner. The areas overlap and several buttons share a position, so the screen works
 * as a set of alternatives from which the listener shows what suits the stage. Buttons come from a
 * table that pairs an enum value with a caption, a handler and a place, and are stored under that
 * enum value. BACK is treated apart, with a corner slot and its own look.
 */
#include "scenes/menu/TournamentScreen.h"

#include "scenes/menu/Icons.h"

#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Theme.h"
#include "engine/ui/UiFactory.h"
#include "game/menus/TournamentListner.h"
#include "scenes/menu/HubWidgets.h"
#include "scenes/menu/MenuWidgets.h"

namespace scenes::menu {
namespace {

using engine::GameObject;
using engine::Sprite;
using engine::Vec2;
namespace theme = engine::theme;
using B = TournamentListner::Button;

constexpr float kBodyTop = 230;
constexpr float kBodyHeight = 420;
constexpr float kButtonsY = -305;
constexpr Vec2 kButton{170, 54};
constexpr float kTableLeft = -600;
// The table's columns: the side's name wide, the figures narrow.
constexpr float kColumnWidths[TournamentText::kTableColumns] = {300, 50, 50, 50, 50, 70, 100};

// A block of lines from its top-left corner.
engine::Ref<engine::Text> Block(GameObject& screen, const std::string& name, Vec2 topLeft, Vec2 size, float font) {
    // Label takes a centre, so half the size is added to x and taken from y. A 400 by 420 block
    // with its corner at (200, 230) is centred at (400, 20).
    engine::Text& text = Label(screen, name, "", Vec2(topLeft.x + size.x / 2, topLeft.y - size.y / 2), size, font);
    text.alignment = engine::TextAnchor::UpperLeft;
    // Wrapping is off so that one line of text stays one line on screen, and best fit lets the
    // font shrink when a line is too long for the block.
    text.wrap = false;
    text.bestFit = true;
    text.lineSpacing = 1.1f;
    return engine::Ref<engine::Text>(text);
}

void Columns(GameObject& screen, const std::string& prefix, float top, float height,
             std::array<engine::Ref<engine::Text>, TournamentText::kTableColumns>& into) {
    // Each column is a separate text of equal height, so figures line up without relying on a
    // fixed-width font. The left edges run -600, -300, -250 and so on, and the last column ends at
    // x 70.
    float x = kTableLeft;
    for (int c = 0; c < TournamentText::kTableColumns; ++c) {
        into[static_cast<size_t>(c)] = Block(screen, prefix + std::to_string(c), Vec2(x, top),
                                             Vec2(kColumnWidths[c], height), theme::kSmallFontSize);
        x += kColumnWidths[c];
    }
}

// One entry of the button table: where the button is stored, its object name, its caption, the
// listener method it calls and its centre in the bottom row.
struct ButtonRow {
    B button;
    const char* name;
    const char* label;
    void (TournamentListner::*handler)();
    Vec2 centre;
};

}  // namespace

void BuildTournamentScreen(GameObject& screen) {
    screen.SetActive(false);
    Fill(screen, Sprite::Box("backdrop"), theme::kBackdrop);
    TournamentListner& t = screen.AddComponent<TournamentListner>();
    t.title =
        &Label(screen, "Title", "TOURNAMENT", Vec2(0, 318), Vec2(900, 52), theme::kTitleFontSize, theme::kGold, true);
    t.subtitle = &Label(screen, "Subtitle", "", Vec2(0, 272), Vec2(720, 32), theme::kBodyFontSize, theme::kTextMuted);
    engine::UiFactory::CreatePanel(screen, "Body", Vec2(0, kBodyTop - kBodyHeight / 2), Vec2(1240, kBodyHeight + 20));
    // The left block starts at the same corner as the first table and covers its area, so text in
    // one has to be cleared or hidden while the other is in use.
    t.left = Block(screen, "Left", Vec2(-600, kBodyTop), Vec2(760, kBodyHeight), theme::kSmallFontSize);
    t.right = Block(screen, "Right", Vec2(200, kBodyTop), Vec2(400, kBodyHeight), theme::kSmallFontSize);
    Columns(screen, "TableA", kBodyTop, 190, t.columns);
    // The first table spans y 230 down to 40 and the second begins at 20, which leaves a 20 unit
    // gap and ends at -170, inside the body panel.
    Columns(screen, "TableB", kBodyTop - 210, 190, t.columnsAfter);
    t.info = &Label(screen, "Info", "", Vec2(0, -232), Vec2(1100, 28), theme::kSmallFontSize, theme::kGold);

    // Places are 180 apart for buttons 170 wide, so neighbours have a 10 unit gap. Several places
    // are shared: x 360 serves 10 OVERS, NEXT MATCH, NEW and PLAY, so at most one of those may be
    // active at a time. The order of the entries does not matter, because storage goes by the
    // enum.
    const ButtonRow rows[] = {
        {B::Club, "TournamentClub", "CLUB", &TournamentListner::ChooseClub, Vec2(-540, kButtonsY)},
        {B::National, "TournamentNational", "NATIONAL", &TournamentListner::ChooseNational, Vec2(-360, kButtonsY)},
        {B::World, "TournamentWorld", "WORLD", &TournamentListner::ChooseWorld, Vec2(-180, kButtonsY)},
        {B::Overs2, "TournamentOvers2", "2 OVERS", &TournamentListner::ChooseOvers2, Vec2(0, kButtonsY)},
        {B::Overs5, "TournamentOvers5", "5 OVERS", &TournamentListner::ChooseOvers5, Vec2(180, kButtonsY)},
        {B::Overs10, "TournamentOvers10", "10 OVERS", &TournamentListner::ChooseOvers10, Vec2(360, kButtonsY)},
        {B::Start, "TournamentStart", "START", &TournamentListner::StartTournament, Vec2(540, kButtonsY)},
        {B::FixturesTab, "TournamentFixtures", "FIXTURES", &TournamentListner::ShowFixtures, Vec2(-540, kButtonsY)},
        {B::TablesTab, "TournamentTables", "TABLES", &TournamentListner::ShowTables, Vec2(-360, kButtonsY)},
        {B::BracketTab, "TournamentBracket", "BRACKET", &TournamentListner::ShowBracket, Vec2(-180, kButtonsY)},
        {B::Next, "TournamentNext", "NEXT MATCH", &TournamentListner::NextMatch, Vec2(360, kButtonsY)},
        {B::NewTournament, "TournamentNew", "NEW", &TournamentListner::NewTournament, Vec2(360, kButtonsY)},
        {B::TrophyTab, "TournamentTrophy", "TROPHY", &TournamentListner::ShowTrophy, Vec2(0, kButtonsY)},
        {B::Play, "TournamentPlay", "PLAY", &TournamentListner::PlayMatch, Vec2(360, kButtonsY)},
        {B::Continue, "TournamentContinue", "CONTINUE", &TournamentListner::ContinueAfterMatch, Vec2(540, kButtonsY)},
        {B::Back, "TournamentBack", "BACK", &TournamentListner::Back, Vec2(0)},
    };
    // BACK is kept to the window's top-left corner, whatever its width, as on the other screens.
    GameObject& backSlot =
        Anchored(screen, "BackSlot", Vec2(0, 1), Vec2(0, 1), Vec2(20, -32), Vec2(140, 56)).gameObject();
    for (const ButtonRow& row : rows) {
        // BACK takes its position from the corner slot, so the centre given in its table entry is
        // not used.
        const bool back = row.button == B::Back;
        engine::Button& button =
            back ? icons::Adorn(TextButton(backSlot, row.name, row.label, Vec2(0), Vec2(140, 56), theme::kPanelRaised),
                                "back")
                 : TextButton(screen, row.name, row.label, row.centre, kButton, theme::kButton);
        Bind(button, t, row.handler);
        t.buttons[static_cast<size_t>(row.button)] = &button;
    }
    // This has to follow the loop, which fills the entry being read. BACK starts hidden, and the
    // listener can reach it through the same array.
    t.buttons[static_cast<size_t>(B::Back)]->gameObject().SetActive(false);
}

}  // namespace scenes::menu
