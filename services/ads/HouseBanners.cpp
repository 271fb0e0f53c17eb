// The house network's banners and medium rectangles: strips over the game's canvases,
// shown while the game wants them and a creative has come.
#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "engine/ui/Theme.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiRect.h"
#include "services/ads/HouseAds.h"

namespace services {
namespace {

// Over the menus and popups, under a full-screen advert (100).
constexpr int kBannerCanvasOrder = 90;
constexpr float kBannerHeight = 50;             // window pixels
constexpr engine::Vec2 kMRecSize{300, 250};     // window pixels
constexpr engine::Vec2 kCanvasSize{1280, 720};  // the canvases' reference
constexpr int kNotCreatedCode = -1;
constexpr int kNoFillCode = 204;

// Works in canvas units with the origin at the centre and y upwards, and returns the strip's
// centre, not its corner. Half the strip's size is taken off half the canvas, so the strip touches
// the edge without crossing it: a 320 by 50 strip at BottomLeft has its centre at (-480, -335).
engine::Vec2 CentreAt(BannerPosition position, engine::Vec2 size) {
    const float left = -kCanvasSize.x / 2 + size.x / 2, right = -left;
    const float top = kCanvasSize.y / 2 - size.y / 2, bottom = -top;
    switch (position) {
        case BannerPosition::TopCenter:
            return {0, top};
        case BannerPosition::TopLeft:
            return {left, top};
        case BannerPosition::TopRight:
            return {right, top};
        case BannerPosition::Centered:
            return {0, 0};
        case BannerPosition::BottomLeft:
            return {left, bottom};
        case BannerPosition::BottomRight:
            return {right, bottom};
        case BannerPosition::BottomCenter:
            // Shares the return after the switch, so a value outside the enum also lands at the
            // bottom centre.
            break;
    }
    return {0, bottom};
}

}  // namespace

// The pointer leads into the banners_ vector, so adding a banner may invalidate it; look the
// banner up again after that. Null means no record has this id.
HouseAds::Banner* HouseAds::FindBanner(const std::string& unitId) {
    for (Banner& b : banners_)
        if (b.unitId == unitId) return &b;
    return nullptr;
}

const HouseAds::Banner* HouseAds::FindBanner(const std::string& unitId) const {
    for (const Banner& b : banners_)
        if (b.unitId == unitId) return &b;
    return nullptr;
}

void HouseAds::CreateBanner(AdFormat format, const std::string& unitId, BannerPosition position) {
    Trace(KindOf(unitId), "create");
    Banner* banner = FindBanner(unitId);
    // A record may already be here from an earlier SetBannerWidth, and reusing it keeps that
    // width. A repeated create likewise moves the strip that exists instead of building a second
    // one.
    if (!banner) banner = &banners_.emplace_back();
    banner->unitId = unitId;
    banner->format = format;
    banner->position = position;
    if (!banner->strip) BuildStrip(*banner);
    PlaceStrip(*banner);
}

void HouseAds::SetBannerWidth(const std::string& unitId, float pixels) {
    if (Banner* banner = FindBanner(unitId)) {
        banner->widthPixels = pixels;
        PlaceStrip(*banner);
        return;
    }
    // Set before the banner is created, as the SDK allows.
    Banner& banner = banners_.emplace_back();
    // This record has no strip yet, so a show is still refused as NOT_CREATED until CreateBanner
    // finds the record and builds one.
    banner.unitId = unitId;
    banner.widthPixels = pixels;
}

// Does not put anything on screen itself: it marks the banner as wanted and queues a load, and
// AnswerBannerLoad turns the strip on if the unit fills.
void HouseAds::ShowBanner(const std::string& unitId) {
    Trace(KindOf(unitId), "show");
    Banner* banner = FindBanner(unitId);
    const HouseAdUnit* unit = Unit(unitId);
    // Without a record there is no format to report, so the failure goes out as a plain banner's.
    const AdFormat format = banner ? banner->format : AdFormat::Banner;
    if (!banner || !banner->strip || !unit || unit->format != banner->format || !initialized_) {
        AdEvent failed;
        failed.op = AdOp::LoadFailed;
        failed.unitId = unitId;
        failed.error = {banner && banner->strip ? kNoFillCode : kNotCreatedCode, !initialized_ ? "NOT_INITIALIZED"
                                                                                 : !banner || !banner->strip
                                                                                     ? "NOT_CREATED"
                                                                                     : "INVALID_AD_UNIT_ID"};
        Post(format, failed);
        return;
    }
    // Set only once the request is accepted, so a refused show leaves the earlier wish as it was.
    banner->wanted = true;
    // Due times use unscaled time, so a load keeps coming while the game's own time is held. The
    // empty callback is right here because only app-open loads carry one.
    loads_.push_back({unitId, Now() + unit->latency, nullptr});
}

void HouseAds::HideBanner(const std::string& unitId) {
    Trace(KindOf(unitId), "hide");
    Banner* banner = FindBanner(unitId);
    if (!banner) return;
    // A load already queued is not withdrawn here; clearing this flag is what keeps its answer
    // from bringing the strip back.
    banner->wanted = false;
    if (banner->strip) banner->strip->SetActive(false);
}

void HouseAds::AnswerBannerLoad(const HouseAdUnit& unit) {
    Banner* banner = FindBanner(unit.id);
    if (!banner) return;
    AdEvent event;
    event.unitId = unit.id;
    // A failed load leaves a strip that is already showing, and its old headline, untouched.
    if (!unit.fill) {
        event.op = AdOp::LoadFailed;
        event.error = {kNoFillCode, unit.error};
        Post(banner->format, event);
        return;
    }
    banner->loaded = true;
    // A creative that comes after the game hid the banner stays hidden.
    if (banner->strip && banner->wanted) {
        banner->strip->SetActive(true);
        // The strip reference holds the canvas root, so the path has to go through the panel named
        // Strip.
        engine::Transform* headline = banner->strip->transform().Find("Strip/Headline");
        engine::Text* text = headline ? headline->gameObject().GetComponent<engine::Text>() : nullptr;
        // Creatives are taken in turn: with three of them the index runs 0, 1, 2, 0. The empty
        // check also prevents a remainder by zero, and then the built-in headline stays.
        if (text && !creatives_.empty()) text->text = creatives_[nextCreative_++ % creatives_.size()].headline;
    }
    event.op = AdOp::Loaded;
    Post(banner->format, event);
    Post(banner->format, PaidEvent(unit, banner->format));
}

void HouseAds::BuildStrip(Banner& banner) {
    using engine::Color;
    using engine::UiFactory;
    using engine::Vec2;
    namespace theme = engine::theme;
    engine::Canvas& canvas = UiFactory::CreateCanvas(world_, "HouseBanner", kBannerCanvasOrder);
    engine::GameObject& root = canvas.gameObject();
    world_.DontDestroyOnLoad(root);
    // The sizes and positions given here are placeholders until PlaceStrip runs. PlaceStrip and
    // AnswerBannerLoad find these children by name, and a renamed one would be skipped without an
    // error.
    engine::Image& panel = UiFactory::CreatePanel(root, "Strip", Vec2(0), Vec2(320, 50));
    panel.color = Color::Hex(0xf6f4ec);
    const bool mrec = banner.format == AdFormat::MRec;
    engine::Text& badge =
        UiFactory::CreateText(panel.gameObject(), "Badge", "AD", Vec2(0), Vec2(60, 30), theme::kSmallFontSize);
    badge.color = Color::Hex(0x6b6b6b);
    engine::Text& headline = UiFactory::CreateText(panel.gameObject(), "Headline", "CRICKET", Vec2(0), Vec2(280, 40),
                                                   mrec ? theme::kHeadingFontSize : theme::kBodyFontSize);
    headline.color = Color::Hex(0x0b2545);
    if (mrec) {
        engine::Text& line = UiFactory::CreateText(panel.gameObject(), "Line", "Tap to play more cricket", Vec2(0),
                                                   Vec2(280, 30), theme::kSmallFontSize);
        line.color = Color::Hex(0x3a3a3a);
    }
    engine::Button& button = panel.gameObject().AddComponent<engine::Button>();
    button.targetGraphic = &panel;
    // The click handler captures copies because the Banner lives in a vector that may move it; a
    // captured reference could dangle.
    const std::string unitId = banner.unitId;
    const AdFormat format = banner.format;
    button.onClick.AddListener([this, unitId, format] {
        AdEvent clicked;
        clicked.op = AdOp::Clicked;
        clicked.unitId = unitId;
        Post(format, clicked);
    });
    root.SetActive(false);
    banner.strip = root;
}

void HouseAds::PlaceStrip(Banner& banner) {
    if (!banner.strip) return;
    engine::Transform* panelTransform = banner.strip->transform().Find("Strip");
    if (!panelTransform) return;
    // Window pixels to canvas units: the canvases scale the 1280-wide reference to the window.
    const float toCanvas = kCanvasSize.x / static_cast<float>(std::max(1, engine::Screen::width()));
    // A medium rectangle has a fixed size, so a width set by the game affects only the other
    // formats.
    const engine::Vec2 size = banner.format == AdFormat::MRec
                                  ? kMRecSize * toCanvas
                                  : engine::Vec2(banner.widthPixels, kBannerHeight) * toCanvas;
    engine::UiRect* rect = panelTransform->gameObject().GetComponent<engine::UiRect>();
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(CentreAt(banner.position, size));
    const bool mrec = banner.format == AdFormat::MRec;
    auto place = [&](const char* name, engine::Vec2 centre, engine::Vec2 childSize) {
        if (engine::Transform* t = panelTransform->Find(name)) {
            engine::UiRect* r = t->gameObject().GetComponent<engine::UiRect>();
            r->SetSizeDelta(childSize);
            r->SetAnchoredPosition(centre);
        }
    };
    if (mrec) {
        // For a strip of 300 by 250 units the centre is (-126, 109), which leaves the badge 4
        // units in from the left and top edges.
        place("Badge", {-size.x / 2 + 24, size.y / 2 - 16}, {40, 24});
        place("Headline", {0, 20}, {size.x - 20, 48});
        place("Line", {0, -40}, {size.x - 20, 30});
    } else {
        place("Badge", {-size.x / 2 + 24, 0}, {40, 24});
        // The shift to the right clears the badge: on a 320-unit strip the badge ends at -116 and
        // the headline spans -112 to 144.
        place("Headline", {16, 0}, {size.x - 64, size.y - 8});
    }
}

bool HouseAds::bannerVisible(const std::string& unitId) const {
    const Banner* banner = FindBanner(unitId);
    return banner && banner->strip && banner->strip->activeSelf();
}

engine::GameObject* HouseAds::bannerStrip(const std::string& unitId) const {
    const Banner* banner = FindBanner(unitId);
    // Null also for a banner that has only had its width set. The caller borrows the object and
    // does not own it.
    return banner && banner->strip ? banner->strip.get() : nullptr;
}

}  // namespace services
