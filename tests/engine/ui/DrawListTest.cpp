#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/draw/CanvasDrawer.h"
#include "tests/engine/ui/UiFixture.h"

using namespace engine;
using testing_support::UiFixture;

namespace {

TEST(DrawList, BackToFrontWithResolvedCornersColoursAndVisibility) {
    UiFixture ui;
    Image& panel = ui.Box("Panel", nullptr, Vec2(0), Vec2(400, 200));
    panel.color = Color(0, 0, 1, 1);
    Text& title = ui.Rect("Title", &panel.gameObject(), Vec2(0, 50), Vec2(300, 40)).gameObject().AddComponent<Text>();
    title.text = "Innings over";
    Image& hidden = ui.Box("Hidden", nullptr, Vec2(0), Vec2(10, 10));
    hidden.gameObject().SetActive(false);
    Image& off = ui.Box("Off", nullptr, Vec2(0), Vec2(10, 10));
    off.SetEnabled(false);
    Image& button = ui.Box("Button", nullptr, Vec2(0, -50), Vec2(100, 40));
    button.gameObject().AddComponent<Button>().SetInteractable(false);
    // The button is the panel's sibling, not its child, so this fade reaches the panel and the
    // title but not the button.
    panel.gameObject().AddComponent<CanvasGroup>().alpha = 0.5f;
    ui.Frames(1);

    const auto items = Canvas::CollectDrawList(ui.world);
    // Hidden is inactive and Off is disabled, so neither gets an entry and three of the five
    // graphics remain.
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0].graphic, &panel);
    EXPECT_EQ(items[1].graphic, &title);
    EXPECT_EQ(items[2].graphic, &button);
    EXPECT_EQ(items[1].depth, 2);

    // Window pixels, y down: the panel's top-left corner is at (440, 260).
    EXPECT_EQ(items[0].corners[0], Vec2(440, 260));
    // Corner 2 lies opposite corner 0: 440 + 400 = 840 and 260 + 200 = 460.
    EXPECT_EQ(items[0].corners[2], Vec2(840, 460));
    EXPECT_EQ(items[0].windowRect, Rect(440, 260, 400, 200));
    EXPECT_EQ(items[1].graphic->kind(), GraphicKind::Text);
    // The group halves the panel and everything in it.
    EXPECT_FLOAT_EQ(items[0].color.a, 0.5f);
    // Only alpha is faded; the blue channel is not multiplied by it.
    EXPECT_FLOAT_EQ(items[0].color.b, 1.0f);
    EXPECT_FLOAT_EQ(items[1].color.a, 0.5f);
    // A disabled button is drawn in its disabled tint.
    EXPECT_FLOAT_EQ(items[2].color.a, ColorBlock{}.disabledColor.a);

    // Rotation and scale come through for the drawer.
    Screen::SetSize(1920, 1080);
    button.gameObject().transform().SetLocalEulerAngles(Vec3(0, 0, 90));
    // No frame runs after the resize and the turn, so collecting has to use the new layout at
    // once. The 100 by 40 button lies on its side, so its bounding box is 40 units wide, times
    // 1920 / 1280 = 1.5, which makes 60 pixels.
    const auto scaled = ui.canvas->CollectDrawList();
    EXPECT_NEAR(scaled.back().rotationDegrees, 90, 1e-3f);
    EXPECT_NEAR(scaled.back().pixelScale, 1.5f, 1e-4f);
    EXPECT_NEAR(scaled.back().windowRect.width, 40 * 1.5f, 1e-2f);
}

TEST(TextScriptHint, DevanagariIsDetectedForShaping) {
    Text t;
    t.text = "Score 24";
    EXPECT_EQ(t.ResolvedScript(), TextScript::Latin);
    t.text = "\xE0\xA4\x9B\xE0\xA4\x95\xE0\xA5\x8D\xE0\xA4\x95\xE0\xA4\xBE!";  // "chhakka!"
    EXPECT_EQ(t.ResolvedScript(), TextScript::Devanagari);
    // An explicit script wins over detection, even with the same text still in place.
    t.script = TextScript::Latin;
    EXPECT_EQ(t.ResolvedScript(), TextScript::Latin);
}

TEST(ImageGeometry, PreserveAspectAndLinearFills) {
    Image image;
    image.sprite = Sprite::File("ball", "ball.png", Vec2(100, 50));
    EXPECT_EQ(image.DrawnRect(Rect(0, 0, 200, 200)), Rect(0, 0, 200, 200));
    image.preserveAspect = true;
    // The 100 by 50 sprite is scaled by the smaller ratio, min(200 / 100, 200 / 50) = 2, to 200 by
    // 100 and centred, leaving 50 above and below. In the wide box the height decides, min(4, 2) =
    // 2, leaving 100 on each side.
    EXPECT_EQ(image.DrawnRect(Rect(0, 0, 200, 200)), Rect(0, 50, 200, 100));
    EXPECT_EQ(image.DrawnRect(Rect(0, 0, 400, 100)), Rect(100, 0, 200, 100));

    image.type = ImageType::Filled;
    image.fillMethod = FillMethod::Horizontal;
    image.fillAmount = 1.7f;
    // An amount over 1 counts as 1. FilledRect cuts the rectangle it is given without fitting it,
    // though preserveAspect is still on: fitted, this one would be 20 wide.
    EXPECT_EQ(image.FilledRect(Rect(0, 0, 100, 10)), Rect(0, 0, 100, 10));
    image.fillAmount = 0.25f;
    image.fillOrigin = fill_origin::Right;
    EXPECT_EQ(image.FilledRect(Rect(0, 0, 100, 10)), Rect(75, 0, 25, 10));
    image.fillMethod = FillMethod::Vertical;
    image.fillOrigin = fill_origin::Bottom;
    EXPECT_EQ(image.FilledRect(Rect(0, 0, 10, 100)), Rect(0, 0, 10, 25));
    // A sprite file that does not exist resolves to nothing (drawn as its colour).
    EXPECT_EQ(image.sprite.ResolvedPath(), "");
}

// An atlas cell is drawn from its small picture until that would be stretched, then from the
// picture at twice the resolution; a sprite with no large picture always uses its own.
TEST(AtlasCell, TheLargePictureIsDrawnOnlyWhereTheSmallOneWouldStretch) {
    const Sprite cell = Sprite::AtlasCell("icon", "atlas-64.png", "atlas-128.png", Rect(0.25f, 0.5f, 0.125f, 0.5f));
    EXPECT_EQ(cell.part, Rect(0.25f, 0.5f, 0.125f, 0.5f));
    const struct {
        float drawnPixels;
        int fileWidth;
        bool large;
    } cases[] = {
        {40, 512, false},    // smaller than the 64-pixel cell
        {64, 512, false},    // just the cell
        {67, 512, false},    // within rounding of the cell
        {96, 512, true},     // a 1920-wide window
        {128, 1024, false},  // the large picture's own cell
    };
    for (const auto& c : cases) EXPECT_EQ(cell.WantsLarge(c.drawnPixels, c.fileWidth), c.large) << c.drawnPixels;
    EXPECT_FALSE(Sprite::File("plain", "plain.png").WantsLarge(500, 64));
}

}  // namespace

namespace {

// A screen that hides the whole window lets the drawer skip the 3D view and the screens
// under it; anything less must not, or the player would see stale pixels.
TEST(DrawList, OnlyAnOpaquePlainRectangleOverTheWholeWindowHidesWhatIsUnder) {
    UiFixture ui;
    Image& screen = ui.Box("Screen", nullptr, Vec2(0), Vec2(1280, 720));
    ui.Frames(1);
    const Vec2 window(1280, 720);
    const DrawItem base = Canvas::CollectDrawList(ui.world).front();
    ASSERT_EQ(base.graphic, &screen);
    // The unchanged item must pass, or the refusals below would prove nothing.
    EXPECT_TRUE(engine::CanvasDrawer::CoversWindow(base, window));

    struct Case {
        const char* name;
        void (*change)(DrawItem&, Image&);
    } cases[] = {
        {"translucent", [](DrawItem& d, Image&) { d.color.a = 0.6f; }},
        {"smaller than the window", [](DrawItem& d, Image&) { d.windowRect = Rect(0, 0, 1280, 700); }},
        {"clipped", [](DrawItem& d, Image&) { d.clipped = true; }},
        {"rounded corners", [](DrawItem&, Image& i) { i.sprite = Sprite::RoundedRect("panel", 12); }},
        {"partly filled", [](DrawItem&, Image& i) { i.type = ImageType::Filled; }},
        {"a picture that may be transparent", [](DrawItem&, Image& i) { i.sprite.shape = SpriteShape::File; }},
        {"turned", [](DrawItem& d, Image&) { d.rotationDegrees = 30; }},
    };
    for (const Case& c : cases) {
        DrawItem item = base;
        const Sprite sprite = screen.sprite;
        const ImageType type = screen.type;
        c.change(item, screen);
        EXPECT_FALSE(engine::CanvasDrawer::CoversWindow(item, window)) << c.name;
        // Undo what the case did to the shared Image, so that the next one differs from the base
        // in one respect only. A failed EXPECT_FALSE does not leave the loop, so this runs either
        // way; the item needs no reset, being a fresh copy each time.
        screen.sprite = sprite;
        screen.type = type;
    }
    EXPECT_FALSE(engine::CanvasDrawer::CoversWindow(base, {1920, 1080})) << "a bigger window";

    // A translucent black one over the whole window is a veil, drawn as darkening what is under it.
    DrawItem veil = base;
    veil.color = Color(0, 0, 0, 0.6f);
    EXPECT_TRUE(engine::CanvasDrawer::DimsWindow(veil, window));
    EXPECT_FALSE(engine::CanvasDrawer::CoversWindow(veil, window));
    EXPECT_FALSE(engine::CanvasDrawer::DimsWindow(base, window)) << "opaque";
    DrawItem tinted = veil;
    // Darkening fits black alone: blending in a colour would also add some of that colour to what
    // is below.
    tinted.color.b = 0.3f;
    EXPECT_FALSE(engine::CanvasDrawer::DimsWindow(tinted, window)) << "a coloured veil";
    DrawItem small = veil;
    small.windowRect = Rect(0, 0, 640, 720);
    EXPECT_FALSE(engine::CanvasDrawer::DimsWindow(small, window)) << "half the window";
}

}  // namespace
