/*
 * Shows a path by stretching a fixed pool of boxes between neighbouring points. Build must run
 * before SetPath, because the pool's size sets how many points survive thinning: n boxes join n +
 * 1 points. SetPath then places the boxes it needs and hides the rest, creating nothing.
 */
#include "engine/render/PathStrip.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/MeshRenderer.h"

namespace engine {

StripSegment SegmentBetween(const Vec3& a, const Vec3& b, float width) {
    StripSegment s;
    const Vec3 d = b - a;
    const float length = glm::length(d);
    s.position = (a + b) * 0.5f;
    // Two points in the same place give no direction to divide by: the rotation stays identity and
    // the box has zero length.
    if (length > 1e-5f) {
        const Vec3 dir = d / length;
        // Straight up or down has no heading: measure the roll from the world's forward.
        const Vec3 up = std::abs(dir.y) > 0.99f ? axis::Forward : axis::Up;
        s.rotation = LookRotation(dir, up);
    }
    s.scale = Vec3(width, width, length);
    return s;
}

std::vector<Vec3> ThinPath(const std::vector<Vec3>& points, size_t maxPoints) {
    // Below two points the step would divide by zero, so such a limit returns the path unthinned.
    if (points.size() <= maxPoints || maxPoints < 2) return points;
    std::vector<Vec3> out;
    out.reserve(maxPoints);
    const double step = static_cast<double>(points.size() - 1) / static_cast<double>(maxPoints - 1);
    for (size_t i = 0; i < maxPoints; ++i) {
        // For 11 points and a limit of 5 the step is 2.5, which picks points 0, 3, 5, 8 and 10.
        const auto at = static_cast<size_t>(std::lround(static_cast<double>(i) * step));
        out.push_back(points[std::min(at, points.size() - 1)]);
    }
    return out;
}

void PathStrip::Build(int segments) {
    // Starts at the current count, so a second call only adds the boxes still lacking and a
    // smaller number changes nothing.
    for (int i = static_cast<int>(segments_.size()); i < segments; ++i) {
        GameObject& part = world().CreateObject("Path Segment " + std::to_string(i), &transform());
        auto& mesh = part.AddComponent<MeshRenderer>(PrimitiveType::Box, color);
        mesh.lit = false;
        mesh.visible = false;
        segments_.push_back(&mesh);
    }
}

void PathStrip::SetPath(const std::vector<Vec3>& points) {
    const std::vector<Vec3> path = ThinPath(points, segments_.size() + 1);
    shown_ = path.size() < 2 ? 0 : static_cast<int>(path.size()) - 1;
    for (int i = 0; i < static_cast<int>(segments_.size()); ++i) {
        MeshRenderer& mesh = *segments_[static_cast<size_t>(i)];
        mesh.visible = i < shown_;
        if (!mesh.visible) continue;
        const StripSegment s = SegmentBetween(path[static_cast<size_t>(i)], path[static_cast<size_t>(i) + 1], width);
        Transform& t = mesh.transform();
        t.SetPositionAndRotation(s.position, s.rotation);
        t.SetLocalScale(s.scale);
        // Copied on each call, so a colour changed after Build shows from the next SetPath.
        mesh.color = color;
    }
}

// An empty path hides every box but keeps the pool for the next path.
void PathStrip::Clear() { SetPath({}); }

}  // namespace engine
