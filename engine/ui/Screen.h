#pragma once
// The size of the game window in pixels, process-wide. The platform sets it when the
// window opens or is resized; with no window it stays at 1280x720.
//
// Interface positions ("screen points") are in pixels with the origin at the
// bottom-left corner and y up. The window library and the drawer use window pixels,
// origin top-left and y down; convert with FromWindow/ToWindow.
#include "engine/core/Math.h"

namespace engine {

class Screen {
public:
    static constexpr int kDefaultWidth = 1280;
    static constexpr int kDefaultHeight = 720;

    static int width();
    static int height();
    static Vec2 size();
    static void SetSize(int width, int height);
    static void Reset();

    static Vec2 FromWindow(const Vec2& windowPixels);
    static Vec2 ToWindow(const Vec2& screenPoint);
};

}  // namespace engine
