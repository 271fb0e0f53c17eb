/*
 * Builds the loading screen: a ball, a title, a progress bar and a percentage under it. Two
 * components share the one fill image, LoadingListner and LoadingPercentage, and the latter also
 * holds the text.
 */
#include "engine/ui/Image.h"
#include "engine/ui/Theme.h"
#include "engine/ui/UiFactory.h"
#include "game/menus/LoadingListner.h"
#include "game/ui/LoadingPercentage.h"
#include "scenes/menu/HubScreens.h"
#include "scenes/menu/MenuWidgets.h"

namespace scenes::menu {

void BuildLoadingScreen(engine::GameObject& screen) {
    using engine::Color;
    using engine::Sprite;
    using engine::Vec2;
    namespace theme = engine::theme;
    constexpr Vec2 kBar{640, 26};
    // Switched off before anything is added, so the screen is not active while it is only partly
    // built.
    screen.SetActive(false);
    Fill(screen, Sprite::Box("backdrop"), theme::kBackdrop);
    Disc(screen, "Ball", Vec2(0, 110), 120, Color::Hex(0xb3141b));
    Ring(screen, "Seam", Vec2(0, 110), 96, 4, Color::Hex(0xf6f4ec, 0.8f));
    Label(screen, "Title", "LOADING", Vec2(0, -10), Vec2(600, 64), theme::kTitleFontSize, theme::kGold, true);
    Fill(engine::UiFactory::CreateRect(screen, "BarTrack", Vec2(0, -90), kBar).gameObject(),
         Sprite::RoundedRect("bar", kBar.y / 2), theme::kSliderTrack);
    // The fill has the same place and size as the track and is made after it. Progress changes the
    // visible share of the image, not its rect: a fillAmount of 0.25 shows 160 of the 640 units.
    engine::Image& fill = Fill(engine::UiFactory::CreateRect(screen, "BarFill", Vec2(0, -90), kBar).gameObject(),
                               Sprite::RoundedRect("bar", kBar.y / 2), theme::kSliderFill);
    fill.type = engine::ImageType::Filled;
    fill.fillMethod = engine::FillMethod::Horizontal;
    fill.fillAmount = 0;
    auto& loading = screen.AddComponent<LoadingListner>();
    loading.fillingImage = fill;
    auto& percentage = screen.AddComponent<LoadingPercentage>();
    // This must be the image given to LoadingListner above, or the number and the bar could
    // disagree.
    percentage.fillingImage = fill;
    percentage.percentageText =
        &Label(screen, "PercentageText", "0%", Vec2(0, -140), Vec2(200, 40), theme::kBodyFontSize, theme::kText, true);
}

}  // namespace scenes::menu
