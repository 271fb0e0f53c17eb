#include "engine/ui/Screen.h"

#include <algorithm>

namespace engine {

namespace {
int gWidth = Screen::kDefaultWidth;
int gHeight = Screen::kDefaultHeight;
}  // namespace

int Screen::width() { return gWidth; }
int Screen::height() { return gHeight; }
Vec2 Screen::size() { return {static_cast<float>(gWidth), static_cast<float>(gHeight)}; }

void Screen::SetSize(int width, int height) {
    // A minimised window reports 0x0; keep the layout maths away from divisions by zero.
    gWidth = std::max(1, width);
    gHeight = std::max(1, height);
}

void Screen::Reset() { SetSize(kDefaultWidth, kDefaultHeight); }

Vec2 Screen::FromWindow(const Vec2& p) { return {p.x, static_cast<float>(gHeight) - p.y}; }
Vec2 Screen::ToWindow(const Vec2& p) { return {p.x, static_cast<float>(gHeight) - p.y}; }

}  // namespace engine
