/*
 * Keeps the latest frame times in a ring and turns their mean into a line of text. The rate is
 * derived from that mean time, not averaged on its own, so both numbers in the readout describe
 * the same frames.
 */
#include "engine/platform/FrameTimeOverlay.h"

#include <imgui.h>

#include <cstdio>

namespace engine {

void FrameTimeOverlay::AddFrame(float seconds) {
    samples_[static_cast<size_t>(next_)] = seconds;
    next_ = (next_ + 1) % kSamples;
    if (count_ < kSamples) ++count_;
}

float FrameTimeOverlay::averageMilliseconds() const {
    if (count_ == 0) return 0;
    float sum = 0;
    // The filled slots are 0 to count_ - 1: the ring wraps only once it is full, and a sum does
    // not care about order.
    for (int i = 0; i < count_; ++i) sum += samples_[static_cast<size_t>(i)];
    return sum / static_cast<float>(count_) * 1000.0f;
}

float FrameTimeOverlay::framesPerSecond() const {
    const float ms = averageMilliseconds();
    return ms > 0 ? 1000.0f / ms : 0.0f;
}

std::string FrameTimeOverlay::Text() const {
    char text[64];
    std::snprintf(text, sizeof text, "%.2f ms/frame  %.0f fps", averageMilliseconds(), framesPerSecond());
    return text;
}

void FrameTimeOverlay::Draw() const {
    if (!visible) return;
    ImDrawList* list = ImGui::GetForegroundDrawList();
    const std::string text = Text();
    const ImVec2 size = ImGui::CalcTextSize(text.c_str());
    const ImVec2 at(10, 10);
    list->AddRectFilled({at.x - 6, at.y - 4}, {at.x + size.x + 6, at.y + size.y + 4}, IM_COL32(0, 0, 0, 160), 4);
    list->AddText(at, IM_COL32(240, 240, 240, 255), text.c_str());
}

}  // namespace engine
