// The interface's drawn icons: the atlas holds every icon the menus name, its pictures match
// the cell table, and the hub's tiles and buttons show drawings, not letters.
#include <gtest/gtest.h>
#include <stb/stb_image.h>

#include <cctype>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/AssetPaths.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/ScreenIds.h"
#include "game/economy/SpinningWheelController.h"
#include "scenes/menu/Icons.h"
#include "scenes/menu/SpinWheelScreen.h"
#include "tests/scenes/HubWorld.h"

namespace {

namespace icons = scenes::menu::icons;

// The expectations here don't stop the test, so one run reports every missing name, each printed
// after its failure. The list is kept by hand: an icon added to the atlas is not covered until its
// name is added here.
TEST(IconSet, HoldsEveryIconTheMenusName) {
    for (std::string_view name :
         {"challenges", "exhibition", "single_wicket", "beat_your_best", "mini_game", "practice",
          "store",      "kit",        "no_ads",        "statistics",     "wheel",     "settings",
          "pause",      "sound",      "music",         "commentary",     "language",  "coins",
          "keys",       "adverts",    "back",          "close",          "trophy",    "plane",
          "car",        "star"})
        EXPECT_TRUE(icons::Has(name)) << name;
    // The refusal matters as much as the hits: a Has that answered true to everything would pass
    // the loop above and make the later atlas checks worthless.
    EXPECT_FALSE(icons::Has("50"));
}

// Three sources have to agree: the text list, one SVG per name, and the two packed pictures. The
// names are compared as ordered vectors, so two swapped entries fail even though the same icons
// are present; a cell is found by its position, and a swap would show the wrong drawing.
TEST(IconSet, AtlasListDrawingsAndPicturesAgreeWithTheCellTable) {
    const auto dir = engine::AssetsDirectory() / "ui";
    std::ifstream list(dir / "icons" / "atlas.txt");
    // Stops here because an unopened stream would yield no lines, and the comparison below would
    // then report a confusing difference instead of the missing file.
    ASSERT_TRUE(list) << "assets/ui/icons/atlas.txt";
    std::vector<std::string> listed;
    for (std::string line; std::getline(list, line);)
        if (!line.empty()) listed.push_back(line);
    const std::vector<std::string> named(icons::Names().begin(), icons::Names().end());
    EXPECT_EQ(listed, named) << "tools/icons.sh lays the atlas out in atlas.txt's order";
    for (const std::string& name : named)
        EXPECT_TRUE(std::filesystem::is_regular_file(dir / "icons" / (name + ".svg"))) << name;
    // Both pictures: kColumns cells across, enough rows, at 64 and 128 pixels a cell.
    for (const auto& [file, cell] : {std::pair{icons::kSmallFile, 64}, std::pair{icons::kLargeFile, 128}}) {
        int w = 0, h = 0, channels = 0;
        // stbi_info reads the size from the picture's header without decoding the pixels. It is an
        // ASSERT because w and h would stay 0 on failure and the two size checks would only add
        // noise.
        ASSERT_TRUE(stbi_info((dir / file).string().c_str(), &w, &h, &channels)) << file;
        // The match is exact, not a minimum. With 8 columns the small picture is 8 * 64 = 512
        // pixels wide and the large one 8 * 128 = 1024.
        EXPECT_EQ(w, icons::kColumns * cell) << file;
        EXPECT_EQ(h, icons::RowCount() * cell) << file;
    }
    // Ties the code's own small cell size to the literal 64 and 128 used in the loop above, so
    // changing the constant alone fails here.
    EXPECT_EQ(icons::kSmallCell * 2, 128);
}

// Cells run left to right, then down, so the name at index kColumns is the first of the second
// row. The part rectangle is in fractions of the whole atlas, not pixels, which lets the same
// rectangle serve both the small and the large picture.
TEST(IconSet, EachIconIsItsOwnCellOfTheAtlas) {
    const engine::Sprite first = icons::Sprite(icons::Names().front());
    const engine::Sprite ninth = icons::Sprite(icons::Names()[static_cast<size_t>(icons::kColumns)]);
    EXPECT_EQ(first.shape, engine::SpriteShape::File);
    EXPECT_EQ(first.file, icons::kSmallFile);
    EXPECT_EQ(first.largeFile, icons::kLargeFile);
    EXPECT_FLOAT_EQ(first.part.x, 0);
    EXPECT_FLOAT_EQ(first.part.width, 1.0f / icons::kColumns);
    EXPECT_FLOAT_EQ(ninth.part.x, 0) << "the ninth icon starts the second row";
    EXPECT_FLOAT_EQ(ninth.part.y, 1.0f / static_cast<float>(icons::RowCount()));
    EXPECT_FALSE(first.ResolvedPath().empty());
    EXPECT_FALSE(first.ResolvedLargePath().empty());
}

// A word of at least two letters, or nothing: never a lone letter, digit or sign standing in
// for a picture.
bool ReadsAsWords(const std::string& caption) {
    // A caption left blank is fine, since the picture then speaks for the button.
    if (caption.empty()) return true;
    int letters = 0;
    // The cast is needed because isalpha has undefined behaviour for a negative char, which bytes
    // of non-ASCII text can be.
    for (char c : caption) letters += std::isalpha(static_cast<unsigned char>(c)) ? 1 : 0;
    // "HIGH SCORE: 0" has nine letters and passes, "50" has none and "x2" has one, so both fail.
    // "HI" and "II" have two letters and would pass the count, so they are refused by name; only
    // the exact caption is refused, not words that contain it.
    return letters >= 2 && caption != "HI" && caption != "II";
}

// Searches inactive children too. Testing the small file is enough to recognise an atlas icon,
// because an icon sprite keeps that name in file and carries the large picture separately in
// largeFile.
bool HasIcon(const engine::GameObject& object) {
    for (const engine::Image* image : object.GetComponentsInChildren<engine::Image>(true))
        if (image->sprite.shape == engine::SpriteShape::File && image->sprite.file == icons::kSmallFile) return true;
    return false;
}

TEST(IconSet, TheHubsTilesAndButtonsShowDrawingsNotLetters) {
    testing_support::HubWorld h;
    engine::GameObject& menu = *h.screens->GetScreenStatus(ScreenId::kMainMenu);
    for (const char* tile : {"ChallengesButton", "ExhibitionButton", "SingleWicketButton", "BeatYourBestButton",
                             "MiniGameButton", "PracticeButton", "StoreButton", "CustomizeButton", "NoAdsButton",
                             "StatisticsButton", "SpinWheelButton", "MainMenuSettings", "MainMenuStore"}) {
        engine::Button* button = h.ButtonNamed(tile);
        ASSERT_NE(button, nullptr) << tile;
        EXPECT_TRUE(HasIcon(button->gameObject())) << tile << " has no drawn icon";
    }
    // Goes beyond the tiles named above: each button under the main menu is visited, hidden ones
    // included, and each text inside it has to read as words.
    for (const engine::Button* button : menu.GetComponentsInChildren<engine::Button>(true))
        for (const engine::Text* text : button->gameObject().GetComponentsInChildren<engine::Text>(true))
            EXPECT_TRUE(ReadsAsWords(text->text)) << button->name() << " shows \"" << text->text << "\"";
}

// A misspelt icon name would draw the atlas's first cell: every icon the built menus place is
// one the atlas holds.
TEST(IconSet, EveryIconTheMenusPlaceIsInTheAtlas) {
    testing_support::HubWorld h;
    int placed = 0;
    for (const engine::Image* image : h.menu->gameObject().GetComponentsInChildren<engine::Image>(true)) {
        if (image->sprite.file != icons::kSmallFile) continue;
        ++placed;
        const std::string& name = image->sprite.name;
        // rfind with position 0 can match only at the start, so this is a prefix test. It must be
        // an ASSERT: substr(5) below throws on a name shorter than five characters. "icon_coins"
        // becomes "coins" for the lookup.
        ASSERT_EQ(name.rfind("icon_", 0), 0u) << name;
        EXPECT_TRUE(icons::Has(std::string_view(name).substr(5))) << name;
    }
    // Without this count the loop would pass with nothing checked if no image used the atlas.
    EXPECT_GT(placed, 0);
}

TEST(IconSet, EveryWheelPrizeIsPicturedByWhatItIs) {
    const struct {
        const char* type;
        std::string_view icon;
    } cases[] = {{"Coins", "coins"}, {"Keys", "keys"}, {"Plane", "plane"}, {"HoverBoard", "car"}};
    for (const auto& c : cases) EXPECT_EQ(scenes::menu::PrizeIcon(c.type), c.icon) << c.type;
    // The cases above pin four known types; this loop follows the real prize table, so a prize
    // added with a type that has no drawing fails here.
    for (const SpinningWheelController::Prize& prize : SpinningWheelController::Prizes()) {
        EXPECT_TRUE(icons::Has(scenes::menu::PrizeIcon(prize.rewardType))) << prize.rewardType;
        const std::string amount = scenes::menu::PrizeAmount(prize);
        // The amount may carry other text, but the digits must appear unbroken: a reward of 1000
        // written as "1,000" would fail.
        EXPECT_NE(amount.find(std::to_string(prize.reward)), std::string::npos) << prize.rewardName;
    }
}

}  // namespace
