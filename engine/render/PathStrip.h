#pragma once
// Draws a path through the air as a chain of thin unlit boxes, one between each two
// points: a ball's flight drawn as a line. The boxes are made once (Build), as
// children of this object, and shown or hidden as the path grows.
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Color.h"

namespace engine {

class MeshRenderer;

// Where the box between two points goes: centred between them, its z along the segment.
struct StripSegment {
    Vec3 position{0};
    Quat rotation = kIdentity;
    Vec3 scale{0};
};
StripSegment SegmentBetween(const Vec3& a, const Vec3& b, float width);
// At most `maxPoints` of `points`, evenly spread, the first and the last always kept.
std::vector<Vec3> ThinPath(const std::vector<Vec3>& points, size_t maxPoints);

class PathStrip : public Component {
public:
    float width = 0.05f;  // metres across
    Color color = Color::Hex(0xff3b30);

    // Makes the boxes: the most segments the strip will ever show.
    void Build(int segments);
    // Draws the path (world space) through these points; longer paths are thinned.
    void SetPath(const std::vector<Vec3>& points);
    void Clear();
    int shownSegments() const { return shown_; }
    int segmentCount() const { return static_cast<int>(segments_.size()); }

private:
    std::vector<MeshRenderer*> segments_;
    int shown_ = 0;
};

}  // namespace engine
