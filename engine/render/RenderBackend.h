#pragma once
// Draws gathered frames. The GL backend draws into the window's context; the
// headless backend draws nothing, so the game runs the same with no display.

namespace engine {

struct RenderFrame;

class RenderBackend {
public:
    virtual ~RenderBackend() = default;
    virtual void Draw(const RenderFrame& frame) = 0;
    virtual const char* name() const = 0;
};

}  // namespace engine
