#pragma once
// A 1280x720 canvas in a test world, with helpers to place rectangles by their
// centre in canvas units (relative to the canvas centre).
#include <string>

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UiEventSystem.h"
#include "engine/ui/UiRect.h"
#include "tests/support/TestWorld.h"

namespace testing_support {

class UiFixture : public TestWorld {
public:
    UiFixture() {
        engine::Screen::Reset();
        root = &Object("Canvas");
        canvas = &root->AddComponent<engine::Canvas>();
        rootRect = &root->AddComponent<engine::UiRect>();
    }
    ~UiFixture() { engine::Screen::Reset(); }

    // A rectangle centred at `centre` (canvas units from the parent's centre).
    engine::UiRect& Rect(const std::string& name, engine::GameObject* parent, engine::Vec2 centre, engine::Vec2 size) {
        engine::GameObject& o = Object(name, parent ? parent : root);
        auto& r = o.AddComponent<engine::UiRect>();
        r.SetSizeDelta(size);
        r.SetAnchoredPosition(centre);
        return r;
    }
    engine::Image& Box(const std::string& name, engine::GameObject* parent, engine::Vec2 centre, engine::Vec2 size) {
        return Rect(name, parent, centre, size).gameObject().AddComponent<engine::Image>();
    }
    engine::UiEventSystem& events() { return world.Service<engine::UiEventSystem>(); }

    // Screen point of a canvas point given from the canvas centre, at the default 1280x720.
    static engine::Vec2 At(float x, float y) { return {640 + x, 360 + y}; }

    engine::GameObject* root = nullptr;
    engine::Canvas* canvas = nullptr;
    engine::UiRect* rootRect = nullptr;
};

}  // namespace testing_support
