// Every registry screen, and the popups the menus open, laid out at the window sizes the game
// is played at: no label or button leaves the window, none overlaps another, nothing sits
// where the advert banner goes, and a button's caption stays inside the button.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Screen.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiRect.h"
#include "game/core/ScreenIds.h"
#include "game/economy/MenuHandler.h"
#include "scenes/menu/BannerHolders.h"
#include "tests/scenes/HubWorld.h"

namespace {

using engine::GameObject;
using engine::Rect;
using engine::Vec2;

// The banner strip: 320 by 50 window pixels at the bottom centre.
constexpr Vec2 kBanner{320, 50};
constexpr float kSlack = 0.5f;  // pixels of rounding allowed at an edge

struct Box {
    const GameObject* object;
    Rect rect;  // screen points
    bool button;
    bool picture = false;  // a panel, icon or shape: it must stay in the window, and may lie under others
};

std::string PathOf(const GameObject& object) {
    std::string path = object.name();
    for (const engine::Transform* t = object.transform().parent(); t; t = t->parent())
        path = t->gameObject().name() + "/" + path;
    return path;
}

bool Within(const GameObject& object, const GameObject& ancestor) {
    for (const engine::Transform* t = &object.transform(); t; t = t->parent())
        if (&t->gameObject() == &ancestor) return true;
    return false;
}

bool Inside(const Rect& inner, const Rect& outer) {
    return inner.xMin() >= outer.xMin() - kSlack && inner.yMin() >= outer.yMin() - kSlack &&
           inner.xMax() <= outer.xMax() + kSlack && inner.yMax() <= outer.yMax() + kSlack;
}

bool Overlap(const Rect& a, const Rect& b) {
    const Rect both = a.Intersect(b);
    return both.width > 1 && both.height > 1;
}

const GameObject* NearestButton(const GameObject& object) {
    for (const engine::Transform* t = &object.transform(); t; t = t->parent())
        if (t->gameObject().GetComponent<engine::Button>()) return &t->gameObject();
    return nullptr;
}

// The viewport a scrolled widget is seen through, if any.
const engine::ScrollRect* ScrolledBy(const GameObject& object) {
    for (const engine::Transform* t = object.transform().parent(); t; t = t->parent())
        if (const auto* scroll = t->gameObject().GetComponent<engine::ScrollRect>()) return scroll;
    return nullptr;
}

// The shown labels and buttons under `root`, each with its rectangle; widgets scrolled out of
// their viewport are not seen, so they are left out.
std::vector<Box> Boxes(const GameObject& root) {
    std::vector<Box> boxes;
    auto add = [&](const engine::Component& c, bool button, bool picture = false) {
        if (!c.gameObject().activeInHierarchy()) return;
        const auto* rect = c.gameObject().GetComponent<engine::UiRect>();
        if (!rect) return;
        Rect r = rect->ScreenRect();
        if (const engine::ScrollRect* scroll = ScrolledBy(c.gameObject())) {
            const engine::UiRect* view =
                scroll->viewport ? scroll->viewport.get() : scroll->gameObject().GetComponent<engine::UiRect>();
            if (!view || !Overlap(r, view->ScreenRect())) return;
            r = r.Intersect(view->ScreenRect());
        }
        boxes.push_back({&c.gameObject(), r, button, picture});
    };
    for (const engine::Text* text : root.GetComponentsInChildren<engine::Text>(false))
        if (!text->text.empty()) add(*text, false);
    for (const engine::Button* button : root.GetComponentsInChildren<engine::Button>(false)) add(*button, true);
    for (const engine::Image* image : root.GetComponentsInChildren<engine::Image>(false))
        if (image->color.a > 0 && !image->gameObject().GetComponent<engine::Button>()) add(*image, false, true);
    return boxes;
}

// What is wrong with the layout of `root` in a window of `window` pixels.
std::vector<std::string> LayoutFaults(const GameObject& root, Vec2 window, bool banner) {
    std::vector<std::string> faults;
    const std::vector<Box> boxes = Boxes(root);
    const Rect screen(0, 0, window.x, window.y);
    const Rect strip(window.x / 2 - kBanner.x / 2, 0, kBanner.x, kBanner.y);
    for (const Box& b : boxes) {
        if (!Inside(b.rect, screen)) faults.push_back(PathOf(*b.object) + " leaves the window");
        if (banner && !b.picture && Overlap(b.rect, strip))
            faults.push_back(PathOf(*b.object) + " is under the banner");
    }
    for (size_t i = 0; i < boxes.size(); ++i)
        for (size_t j = i + 1; j < boxes.size(); ++j) {
            const Box& a = boxes[i];
            const Box& b = boxes[j];
            if (a.picture || b.picture) continue;
            const bool nested = Within(*a.object, *b.object) || Within(*b.object, *a.object);
            if (nested) {
                // A button's own caption stays on the button.
                const Box& outer = Within(*a.object, *b.object) ? b : a;
                const Box& inner = &outer == &a ? b : a;
                if (outer.button && !inner.button && NearestButton(*inner.object) == outer.object &&
                    !Inside(inner.rect, outer.rect))
                    faults.push_back(PathOf(*inner.object) + " sticks out of its button");
                continue;
            }
            // Two labels, or two buttons, side by side must not overlap; a label may sit on a
            // button of another branch only if that is how the screen is drawn (a badge), so
            // only like with like is compared.
            if (a.button == b.button && Overlap(a.rect, b.rect))
                faults.push_back(PathOf(*a.object) + " overlaps " + PathOf(*b.object));
        }
    return faults;
}

std::string Listed(const std::vector<std::string>& faults) {
    std::ostringstream out;
    for (const std::string& f : faults) out << "\n  " << f;
    return out.str();
}

bool HasBanner(int id) {
    return std::find(std::begin(scenes::menu::kBannerScreens), std::end(scenes::menu::kBannerScreens), id) !=
           std::end(scenes::menu::kBannerScreens);
}

struct WindowSize {
    int width, height;
};
const WindowSize kSizes[] = {{1280, 720}, {1024, 600}, {1920, 1080}};

class ScreenLayout : public ::testing::TestWithParam<WindowSize> {
protected:
    void SetUp() override { engine::Screen::SetSize(GetParam().width, GetParam().height); }
    void TearDown() override { engine::Screen::Reset(); }
    Vec2 Window() const { return Vec2(static_cast<float>(GetParam().width), static_cast<float>(GetParam().height)); }
};

TEST_P(ScreenLayout, EveryRegistryScreenFitsTheWindowWithNothingOverlapping) {
    for (int id = 0; id < ScreenId::kCount; ++id) {
        if (id == ScreenId::kUnused) continue;
        testing_support::HubWorld h;
        h.screens->ShowPanel(id);
        h.Seconds(1.5);  // popups have slid in
        GameObject* screen = h.screens->GetScreenStatus(id);
        ASSERT_NE(screen, nullptr) << id;
        if (!screen->activeInHierarchy()) continue;  // a screen that leads straight elsewhere
        const std::vector<std::string> faults = LayoutFaults(*screen, Window(), HasBanner(id));
        EXPECT_TRUE(faults.empty()) << "screen " << id << " (" << screen->name() << ") at " << GetParam().width << "x"
                                    << GetParam().height << ":" << Listed(faults);
    }
}

TEST_P(ScreenLayout, ThePrizeWheelFitsTheWindow) {
    testing_support::HubWorld h;
    ASSERT_NE(MenuHandler::instance, nullptr);
    GameObject* wheel = MenuHandler::instance->OpenSpinWheel_Listner();
    ASSERT_NE(wheel, nullptr);
    h.Seconds(1.0);
    const std::vector<std::string> faults = LayoutFaults(*wheel, Window(), false);
    EXPECT_TRUE(faults.empty()) << Listed(faults);
}

INSTANTIATE_TEST_SUITE_P(Windows, ScreenLayout, ::testing::ValuesIn(kSizes),
                         [](const ::testing::TestParamInfo<WindowSize>& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

// The checker itself: a fixture of two labels on a small canvas, moved into each fault.
TEST(ScreenLayoutCheck, FindsEachKindOfFault) {
    struct Case {
        const char* what;
        Vec2 second;  // centre of the second label, canvas units from the canvas centre
        bool banner;
        const char* fault;  // a part of the fault expected; empty: none
    };
    const Case cases[] = {
        {"apart", Vec2(0, 100), false, ""},
        {"overlapping", Vec2(30, 0), false, "overlaps"},
        {"off the right edge", Vec2(620, 100), false, "leaves the window"},
        {"on the banner", Vec2(0, -340), true, "under the banner"},
        {"on the banner's place with no banner", Vec2(0, -340), false, ""},
    };
    for (const Case& c : cases) {
        testing_support::TestWorld t;
        engine::Canvas& canvas = engine::UiFactory::CreateCanvas(t.world, "Canvas");
        engine::UiFactory::CreateText(canvas.gameObject(), "First", "ONE", Vec2(0), Vec2(200, 40), 24);
        engine::UiFactory::CreateText(canvas.gameObject(), "Second", "TWO", c.second, Vec2(200, 40), 24);
        const std::vector<std::string> faults = LayoutFaults(canvas.gameObject(), Vec2(1280, 720), c.banner);
        if (*c.fault == 0) {
            EXPECT_TRUE(faults.empty()) << c.what << Listed(faults);
        } else {
            EXPECT_NE(Listed(faults).find(c.fault), std::string::npos) << c.what << Listed(faults);
        }
    }
}

}  // namespace
