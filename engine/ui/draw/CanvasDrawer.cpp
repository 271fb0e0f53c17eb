/*
 * Turns the draw list collected from a world's canvases into ImGui background draw calls, in list
 * order, so later items land on top. Prepare first goes over the whole list: it finds where
 * drawing can begin and folds a black veil into the colours beneath it. Draw then sends the
 * remaining items to DrawImage or DrawText and ends the frame for both texture caches.
 * PrepareFrame, when used, has to come before the Draw of the same frame, because items_,
 * firstVisible_ and dimmer_ carry its result over.
 */
#include "engine/ui/draw/CanvasDrawer.h"

#include <imgui.h>
#include <imgui_internal.h>  // ImTextCharFromUtf8

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DrawItem.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextScale.h"
#include "engine/ui/Theme.h"
#include "engine/ui/draw/DevanagariTextCache.h"
#include "engine/ui/draw/QuadFrame.h"
#include "engine/ui/draw/ShapePainter.h"
#include "engine/ui/draw/SpriteTextureCache.h"
#include "engine/ui/draw/TextLayout.h"

namespace engine {
namespace {

// Channels are clamped to 0..1 and rounded to the nearest 8-bit step: 0.5 gives 0.5 * 255 + 0.5 =
// 128, and 1.7 gives 255 instead of spilling into the neighbouring byte.
ImU32 Pack(const Color& c) {
    auto b = [](float v) { return static_cast<int>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    return IM_COL32(b(c.r), b(c.g), b(c.b), b(c.a));
}

ImVec2 Im(const Vec2& v) { return {v.x, v.y}; }

// -1 left, 0 centre, +1 right; and the same for top, middle, bottom.
int Horizontal(TextAnchor a) {
    switch (a) {
        case TextAnchor::UpperLeft:
        case TextAnchor::MiddleLeft:
        case TextAnchor::LowerLeft:
            return -1;
        case TextAnchor::UpperRight:
        case TextAnchor::MiddleRight:
        case TextAnchor::LowerRight:
            return 1;
        default:
            return 0;
    }
}

// Top is -1 because window y grows downwards, which makes Place's start the upper edge of the box.
int Vertical(TextAnchor a) {
    switch (a) {
        case TextAnchor::UpperLeft:
        case TextAnchor::UpperCenter:
        case TextAnchor::UpperRight:
            return -1;
        case TextAnchor::LowerLeft:
        case TextAnchor::LowerCenter:
        case TextAnchor::LowerRight:
            return 1;
        default:
            return 0;
    }
}

// With start 10, room 200 and size 50 the result is 10, 85 or 160 for left, centre and right. If
// the size exceeds the room, centred content sticks out equally on both sides.
float Place(float start, float room, float size, int align) {
    if (align < 0) return start;
    if (align > 0) return start + room - size;
    return start + (room - size) * 0.5f;
}

// The first `characters` code points of a UTF-8 string.
std::string Prefix(const std::string& s, int characters) {
    size_t i = 0;
    int n = 0;
    while (i < s.size() && n < characters) {
        // Steps over the lead byte and then its continuation bytes (10xxxxxx), so a three-byte
        // Devanagari letter is never cut in half. A count past the end gives the whole string.
        ++i;
        while (i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) ++i;
        ++n;
    }
    return s.substr(0, i);
}

// The focused input field that shows this text, if any.
const InputField* FocusedFieldShowing(const Text& text) {
    const InputField* field = text.gameObject().GetComponentInParent<InputField>();
    // A field's placeholder can also sit below it, so being inside a focused field is not enough:
    // this must be the text the field edits.
    if (!field || !field->isFocused() || field->textComponent.get() != &text) return nullptr;
    return field;
}

bool CaretVisible() { return std::fmod(ImGui::GetTime(), 1.0) < 0.55; }

}  // namespace

CanvasDrawer::CanvasDrawer(FontLookup fonts, GlyphLookup glyphs)
    : fonts_(std::move(fonts)),
      glyphs_(std::move(glyphs)),
      devanagari_(std::make_unique<DevanagariTextCache>()),
      sprites_(std::make_unique<SpriteTextureCache>()) {}

// Defined here, where the cache types are complete: unique_ptr cannot delete types that the header
// only forward-declares.
CanvasDrawer::~CanvasDrawer() = default;

std::vector<float> CanvasDrawer::FontSizes() {
    return {theme::kBodyFontSize,  14, theme::kSmallFontSize, theme::kHeadingFontSize,
            theme::kTitleFontSize, 48, theme::kHugeFontSize,  96};
}

namespace {

// A plain rectangle over the whole window, of any opacity.
bool FillsWindow(const DrawItem& item, const Vec2& windowSize) {
    if (!item.graphic || item.graphic->kind() != GraphicKind::Image) return false;
    const auto& image = static_cast<const Image&>(*item.graphic);
    const SpriteShape shape = image.sprite.shape;
    if ((shape != SpriteShape::None && shape != SpriteShape::Rect) || image.filled() || image.preserveAspect)
        return false;
    // The comparison below treats the item as an upright rectangle, which holds only for quarter
    // turns; a tilted item could leave window corners bare, and a clipped one may stop short of
    // the edges.
    if (item.clipped || std::abs(std::fmod(item.rotationDegrees, 90.0f)) > 1e-3f) return false;
    constexpr float kSlack = 0.5f;  // pixels
    const Rect& r = item.windowRect;
    return r.xMin() <= kSlack && r.yMin() <= kSlack && r.xMax() >= windowSize.x - kSlack &&
           r.yMax() >= windowSize.y - kSlack;
}

}  // namespace

bool CanvasDrawer::CoversWindow(const DrawItem& item, const Vec2& windowSize) {
    return item.color.a >= 1 && FillsWindow(item, windowSize);
}

bool CanvasDrawer::DimsWindow(const DrawItem& item, const Vec2& windowSize) {
    // Half of one 8-bit step; a channel below it is rounded to 0 by Pack.
    constexpr float kBlack = 0.5f / 255;
    return item.color.a > 0 && item.color.a < 1 && item.color.r <= kBlack && item.color.g <= kBlack &&
           item.color.b <= kBlack && FillsWindow(item, windowSize);
}

// Walks from the topmost item down and stops at the first opaque cover, which is itself still
// drawn. Only the topmost veil above that cover is folded; a second one underneath is drawn as
// usual, since black multiplied by the shade stays black.
SceneBehind CanvasDrawer::Prepare(const World& world, const Vec2& windowSize) {
    items_ = Canvas::CollectDrawList(world);
    firstVisible_ = 0;
    dimmer_ = items_.size();
    SceneBehind scene;
    for (size_t i = items_.size(); i-- > 0;) {
        if (CoversWindow(items_[i], windowSize)) {
            firstVisible_ = i;
            scene.hidden = true;
            break;
        }
        if (dimmer_ == items_.size() && DimsWindow(items_[i], windowSize)) dimmer_ = i;
    }
    if (dimmer_ < items_.size()) {
        // A black veil over everything is the same as everything drawn that much darker:
        // one full-window blend fewer, which a software renderer pays for in every pixel.
        scene.shade = 1 - items_[dimmer_].color.a;
        // Black at alpha 0.6 leaves 0.4 of what is below it, so a channel of 0.5 becomes 0.2.
        // Alpha stays as it is, because it decides how much an item covers what is under it, which
        // the veil does not change. The 3D view is not touched here; the caller has to darken it
        // by the returned shade.
        for (size_t i = firstVisible_; i < dimmer_; ++i) {
            Color& c = items_[i].color;
            c = {c.r * scene.shade, c.g * scene.shade, c.b * scene.shade, c.a};
        }
    }
    return scene;
}

void CanvasDrawer::Draw(const World& world) {
    // Without PrepareFrame no caller learns that the scene is hidden or shaded, so the huge window
    // size keeps ordinary rectangles from counting as covers or veils, and a veil is drawn like
    // other items.
    if (!prepared_) Prepare(world, {1e9f, 1e9f});
    prepared_ = false;
    ImDrawList* list = ImGui::GetBackgroundDrawList();
    for (size_t i = firstVisible_; i < items_.size(); ++i) {
        const DrawItem& item = items_[i];
        if (!item.graphic || i == dimmer_) continue;
        // Pushed and popped here, around the calls, because DrawImage and DrawText have early
        // returns that would otherwise leave ImGui's clip stack unbalanced.
        if (item.clipped) list->PushClipRect(Im(item.clipWindowRect.min()), Im(item.clipWindowRect.max()), true);
        if (item.graphic->kind() == GraphicKind::Image)
            DrawImage(item);
        else
            DrawText(item);
        if (item.clipped) list->PopClipRect();
    }
    devanagari_->EndFrame();
    sprites_->EndFrame();
}

void CanvasDrawer::DrawImage(const DrawItem& item) {
    const auto& image = static_cast<const Image&>(*item.graphic);
    ImDrawList& list = *ImGui::GetBackgroundDrawList();
    QuadFrame frame = QuadFrame::FromCorners(item.corners);
    if (frame.empty() || item.color.a <= 0) return;
    const Rect drawn = image.DrawnRect(Rect(0, 0, frame.width, frame.height));
    // Narrows the frame to the rectangle the image occupies. The origin is mapped while the frame
    // still describes the full item; afterwards local positions and uv count from the drawn
    // rectangle's corner.
    frame.origin = frame.Map(drawn.x, drawn.y);
    frame.width = drawn.width;
    frame.height = drawn.height;

    const Sprite& sprite = image.sprite;
    if (sprite.shape == SpriteShape::File) {
        const GlTexture* tex = sprites_->Get(sprite.ResolvedPath());
        // The large picture is used only if it can be had, else the normal one stays. With no
        // normal texture the code falls through to ShapePainter.
        if (tex && sprite.WantsLarge(frame.width, tex->width()))
            if (const GlTexture* large = sprites_->Get(sprite.ResolvedLargePath())) tex = large;
        if (tex) {
            Rect part(0, 0, frame.width, frame.height);
            const bool radial = image.filled() && image.fillMethod != FillMethod::Horizontal &&
                                image.fillMethod != FillMethod::Vertical;
            if (image.filled() && !radial) part = image.FilledRect(part);
            if (part.width <= 0 || part.height <= 0) return;
            // uv has v down the picture; local v goes up.
            const Rect& cell = sprite.part;
            // Maps a local point into the sprite's cell of the texture. In a frame 200 wide, with
            // a cell starting at 0.25 and 0.5 wide, u = 100 gives 0.25 + 0.5 * 0.5 = 0.5, so a
            // partly filled image is cropped, not squeezed.
            auto uv = [&](float u, float v) {
                return ImVec2(cell.x + cell.width * u / frame.width, cell.y + cell.height * (1 - v / frame.height));
            };
            list.AddImageQuad(tex->imguiId(), Im(frame.Map(part.xMin(), part.yMax())),
                              Im(frame.Map(part.xMax(), part.yMax())), Im(frame.Map(part.xMax(), part.yMin())),
                              Im(frame.Map(part.xMin(), part.yMin())), uv(part.xMin(), part.yMax()),
                              uv(part.xMax(), part.yMax()), uv(part.xMax(), part.yMin()), uv(part.xMin(), part.yMin()),
                              Pack(item.color));
            return;
        }
    }
    if (sprite.shape == SpriteShape::Glyph && !sprite.glyph.empty()) {
        // The glyph takes 0.8 of the shorter side: 32 pixels in a 50 by 40 frame. The first code
        // point only selects the font; the whole string is measured and drawn around the frame's
        // centre.
        const float size = std::min(frame.width, frame.height) * 0.8f;
        unsigned int codepoint = 0;
        ImTextCharFromUtf8(&codepoint, sprite.glyph.c_str(), nullptr);
        ImFont* font = glyphs_(size, codepoint);
        if (!font) return;
        const ImVec2 extent = font->CalcTextSizeA(size, 1e9f, 0, sprite.glyph.c_str());
        const Vec2 centre = frame.Map(frame.width * 0.5f, frame.height * 0.5f);
        list.AddText(font, size, {centre.x - extent.x * 0.5f, centre.y - extent.y * 0.5f}, Pack(item.color),
                     sprite.glyph.c_str());
        return;
    }
    ShapePainter(list).Paint(image, frame, item.pixelScale, item.color);
}

namespace {
// The part of `r` inside the window (all of it when none is).
Rect InsideWindow(Rect r) {
    const ImVec2 display = ImGui::GetIO().DisplaySize;
    const float left = std::max(r.x, 0.0f), top = std::max(r.y, 0.0f);
    const float right = std::min(r.x + r.width, display.x), bottom = std::min(r.y + r.height, display.y);
    // Without this, a box outside the window would get a zero or negative size to fit text into.
    if (right <= left || bottom <= top) return r;
    return {left, top, right - left, bottom - top};
}
}  // namespace

namespace {
// Larger text in its rectangle: the scaled size if it fits, else shrunk by how much it
// overflows in one step (then a pixel at a time should wrapping still overflow), never
// below `floor`.
TextLayout ScaledFit(const ImFont& font, float px, float floor, const Text& text, const std::string& content,
                     const Rect& box) {
    const float wrap = text.wrap ? box.width : 0;
    TextLayout layout = TextLayout::Build(font, px, content, wrap, text.lineSpacing);
    const auto fits = [&](const TextLayout& l) {
        return l.size.x <= box.width + 0.5f && l.size.y <= box.height + 0.5f;
    };
    if (fits(layout) || px <= floor) return layout;
    // A 250 by 40 layout in a 200 by 50 box gives k = min(0.8, 1.25) = 0.8, so 40 pixels become
    // 32. The lower bound of 1 avoids dividing by zero for an empty layout. Wrapped lines can
    // break differently at the new size, hence the second check.
    const float k = std::min(box.width / std::max(layout.size.x, 1.0f), box.height / std::max(layout.size.y, 1.0f));
    const float size = std::max(floor, std::floor(px * k));
    layout = TextLayout::Build(font, size, content, wrap, text.lineSpacing);
    if (fits(layout) || size <= floor) return layout;
    return TextLayout::BestFit(font, size, floor, content, box.size(), text.wrap, text.lineSpacing);
}
}  // namespace

void CanvasDrawer::DrawText(const DrawItem& item) {
    const auto& text = static_cast<const Text&>(*item.graphic);
    ImDrawList& list = *ImGui::GetBackgroundDrawList();
    Rect box = item.windowRect;
    const InputField* field = FocusedFieldShowing(text);
    // A number counting up draws its passing value; the label's own text is the final one.
    const std::string& content = field || text.shown.empty() ? text.text : text.shown;
    if (content.empty() && !field) return;
    const int hAlign = Horizontal(text.alignment);
    const int vAlign = Vertical(text.alignment);
    const ImU32 col = Pack(item.color);
    const bool bold = text.bold();
    float px = std::max(1.0f, text.fontSize * item.pixelScale);
    const float caretWidth = std::max(2.0f, 2 * item.pixelScale);
    // Larger text: fitted into the label's rectangle, down to no smaller than designed.
    const float scale = text_scale::Get();
    const bool fit = text.bestFit || scale > 1;
    // Taken before px is scaled: with fontSize 20, pixelScale 1.5 and a text scale of 1.3, px goes
    // from 30 to 39, and fitting may shrink it back to 30 but no further. A bestFit label may go
    // down to its own minimum instead.
    const float fitFloor = text.bestFit ? text.minFontSize * item.pixelScale : px;
    px *= scale;
    if (scale > 1) box = InsideWindow(box);  // a label reaching off the screen grows only within it

    if (text.ResolvedScript() == TextScript::Devanagari && devanagari_->available()) {
        const int wrap = text.wrap ? static_cast<int>(box.width) : 0;
        const GlTexture* tex = devanagari_->Get(content, static_cast<int>(std::lround(px)), bold, wrap, hAlign);
        const float minPx = std::max(1.0f, fitFloor);
        // Shrinks two pixels at a time until the texture fits or another step would pass the
        // minimum: from 39 with a minimum of 30 it can reach 31. Each try asks the cache for
        // another size, so a new label may render several textures at first.
        while (fit && tex && (tex->height() > box.height + 0.5f || tex->width() > box.width + 0.5f) &&
               px - 2 >= minPx) {
            px -= 2;
            tex = devanagari_->Get(content, static_cast<int>(std::lround(px)), bold, wrap, hAlign);
        }
        if (!tex) return;
        const float w = static_cast<float>(tex->width()), h = static_cast<float>(tex->height());
        // The lines are already aligned inside the texture; Place aligns the texture as a whole.
        // It is drawn at its own pixel size, and col tints its white glyphs.
        const ImVec2 at(Place(box.x, box.width, w, hAlign), Place(box.y, box.height, h, vAlign));
        list.AddImage(tex->imguiId(), at, {at.x + w, at.y + h}, {0, 0}, {1, 1}, col);
        if (field && CaretVisible()) {
            // Measured with the same rounded size and weight as the texture, or the caret would
            // drift away from the glyphs.
            const float x = at.x + static_cast<float>(devanagari_->Width(Prefix(content, field->caretPosition()),
                                                                         static_cast<int>(std::lround(px)), bold));
            list.AddRectFilled({x, at.y}, {x + caretWidth, at.y + h}, Pack(theme::kCaret));
        }
        return;
    }

    ImFont* font = fonts_(px, bold);
    if (!font) return;
    // A text scale above 1 takes precedence over bestFit; fitFloor already carries the bestFit
    // minimum, so ScaledFit keeps to it too.
    const TextLayout layout =
        scale > 1      ? ScaledFit(*font, px, std::max(1.0f, fitFloor), text, content, box)
        : text.bestFit ? TextLayout::BestFit(*font, px, std::max(1.0f, fitFloor), content, box.size(), text.wrap,
                                             text.lineSpacing)
                       : TextLayout::Build(*font, px, content, text.wrap ? box.width : 0, text.lineSpacing);
    float y = Place(box.y, box.height, layout.size.y, vAlign);
    // Each line is aligned by its own width. An empty line draws nothing but still takes up
    // lineHeight.
    for (const TextLayout::Line& line : layout.lines) {
        const float x = Place(box.x, box.width, line.width, hAlign);
        if (!line.text.empty())
            list.AddText(font, layout.fontSize, {x, y}, col, line.text.data(), line.text.data() + line.text.size());
        y += layout.lineHeight;
    }
    if (field && CaretVisible()) {
        // The caret sits on the first line (input fields are one line).
        const TextLayout::Line first = layout.lines.empty() ? TextLayout::Line{{}, 0} : layout.lines.front();
        const std::string before = Prefix(content, field->caretPosition());
        // Both lengths are in bytes; the smaller one keeps the caret from passing the end of the
        // first line.
        const float offset = font->CalcTextSizeA(layout.fontSize, 1e9f, 0, before.c_str(),
                                                 before.c_str() + std::min(before.size(), first.text.size()))
                                 .x;
        const float x = Place(box.x, box.width, first.width, hAlign) + offset;
        // With no text there is no height to align, so the font size stands in for it and the
        // caret keeps its place in an empty field.
        const float top = Place(box.y, box.height, layout.size.y > 0 ? layout.size.y : layout.fontSize, vAlign);
        list.AddRectFilled({x, top}, {x + caretWidth, top + layout.fontSize}, Pack(theme::kCaret));
    }
}

}  // namespace engine
