#pragma once
// The backend for runs with no window: draws nothing, but keeps count of what it
// was given so checks can see that the scene would have shown something.
#include <cstddef>
#include <cstdint>

#include "engine/render/RenderBackend.h"

namespace engine {

class HeadlessRenderBackend : public RenderBackend {
public:
    void Draw(const RenderFrame& frame) override;
    const char* name() const override { return "headless"; }

    int64_t framesDrawn() const { return frames_; }
    size_t lastItemCount() const { return lastItems_; }
    bool lastHadCamera() const { return lastHadCamera_; }

private:
    int64_t frames_ = 0;
    size_t lastItems_ = 0;
    bool lastHadCamera_ = false;
};

}  // namespace engine
