/*
 * Each frame overwrites the item count and camera flag; only the frame count accumulates.
 */
#include "engine/render/HeadlessRenderBackend.h"

#include "engine/render/RenderFrame.h"

namespace engine {

void HeadlessRenderBackend::Draw(const RenderFrame& frame) {
    ++frames_;
    lastItems_ = frame.items.size();
    lastHadCamera_ = frame.hasCamera;
}

}  // namespace engine
