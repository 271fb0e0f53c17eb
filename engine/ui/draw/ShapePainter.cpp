#include "engine/ui/draw/ShapePainter.h"

#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/ui/Image.h"

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

ImU32 Pack(const Color& c) {
    auto b = [](float v) { return static_cast<int>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    return IM_COL32(b(c.r), b(c.g), b(c.b), b(c.a));
}

ImVec2 Im(const Vec2& v) { return {v.x, v.y}; }

float Cross(const Vec2& a, const Vec2& b) { return a.x * b.y - a.y * b.x; }

// Segments for a round edge of `radius` pixels over `sweepDegrees` that keep the polygon
// within a quarter pixel of the true curve: fewer triangles for small circles.
int RoundSegments(float radius, float sweepDegrees) {
    const float r = std::max(radius, 1.0f);
    const float step = std::acos(std::max(-1.0f, 1.0f - 0.25f / r));  // radians a segment may span
    const int full = std::clamp(static_cast<int>(std::ceil(2 * kPi / step)), 12, 64);
    return std::max(2, static_cast<int>(std::ceil(static_cast<float>(full) * std::abs(sweepDegrees) / 360.0f)));
}

}  // namespace

std::vector<Vec2> ShapePainter::RectOutline(float w, float h) { return {{0, 0}, {w, 0}, {w, h}, {0, h}}; }

std::vector<Vec2> ShapePainter::RoundedRectOutline(float w, float h, float radius) {
    const float r = std::min({radius, w * 0.5f, h * 0.5f});
    if (r <= 0.5f) return RectOutline(w, h);
    const int steps = std::clamp(static_cast<int>(r / 2.0f), 4, 12);
    const Vec2 centres[4] = {{w - r, r}, {w - r, h - r}, {r, h - r}, {r, r}};
    const float starts[4] = {-90, 0, 90, 180};
    std::vector<Vec2> out;
    for (int c = 0; c < 4; ++c)
        for (int i = 0; i <= steps; ++i) {
            const float a = glm::radians(starts[c] + 90.0f * static_cast<float>(i) / static_cast<float>(steps));
            out.push_back(centres[c] + Vec2(std::cos(a), std::sin(a)) * r);
        }
    return out;
}

std::vector<Vec2> ShapePainter::EllipseOutline(float w, float h, int segments) {
    std::vector<Vec2> out;
    for (int i = 0; i < segments; ++i) {
        const float a = 2 * kPi * static_cast<float>(i) / static_cast<float>(segments);
        out.push_back({w * 0.5f * (1 + std::cos(a)), h * 0.5f * (1 + std::sin(a))});
    }
    return out;
}

std::vector<Vec2> ShapePainter::ClipToRect(const std::vector<Vec2>& polygon, const Vec2& min, const Vec2& max) {
    std::vector<Vec2> out = polygon;
    // Sutherland-Hodgman against the four edges: keep where axis*side >= limit*side.
    const struct {
        int axis;
        float limit;
        float side;
    } edges[4] = {{0, min.x, 1}, {0, max.x, -1}, {1, min.y, 1}, {1, max.y, -1}};
    for (const auto& e : edges) {
        std::vector<Vec2> in = std::move(out);
        out.clear();
        for (size_t i = 0; i < in.size(); ++i) {
            const Vec2& a = in[i];
            const Vec2& b = in[(i + 1) % in.size()];
            const float da = (a[e.axis] - e.limit) * e.side;
            const float db = (b[e.axis] - e.limit) * e.side;
            if (da >= 0) out.push_back(a);
            if ((da >= 0) != (db >= 0)) out.push_back(a + (b - a) * (da / (da - db)));
        }
    }
    return out;
}

std::vector<Vec2> ShapePainter::RadialRim(const std::vector<Vec2>& outline, const Vec2& pivot, float startDegrees,
                                          float sweepDegrees) {
    std::vector<float> offsets;  // degrees along the sweep, 0..|sweep|
    const float total = std::abs(sweepDegrees);
    const float sign = sweepDegrees < 0 ? -1.0f : 1.0f;
    const int steps = std::max(2, static_cast<int>(std::ceil(total / 3.0f)));
    for (int i = 0; i <= steps; ++i) offsets.push_back(total * static_cast<float>(i) / static_cast<float>(steps));
    // The outline's own corners, so a rectangle's fill reaches exactly into them.
    for (const Vec2& p : outline) {
        const Vec2 d = p - pivot;
        if (glm::length(d) < 1e-3f) continue;
        float off = (glm::degrees(std::atan2(d.y, d.x)) - startDegrees) * sign;
        off = std::fmod(off, 360.0f);
        if (off < 0) off += 360.0f;
        if (off > 0 && off < total) offsets.push_back(off);
    }
    std::sort(offsets.begin(), offsets.end());

    std::vector<Vec2> rim;
    for (float off : offsets) {
        const float a = glm::radians(startDegrees + off * sign);
        const Vec2 dir(std::cos(a), std::sin(a));
        // The pivot lies inside or on the convex outline: the ray leaves it at the
        // farthest edge crossing.
        float best = 0;
        for (size_t i = 0; i < outline.size(); ++i) {
            const Vec2& p = outline[i];
            const Vec2 e = outline[(i + 1) % outline.size()] - p;
            const float denom = Cross(dir, e);
            if (std::abs(denom) < 1e-9f) continue;
            const Vec2 q = p - pivot;
            const float t = Cross(q, e) / denom;
            const float s = Cross(q, dir) / denom;
            if (t > best && s >= -1e-4f && s <= 1 + 1e-4f) best = t;
        }
        rim.push_back(pivot + dir * best);
    }
    return rim;
}

RadialSetup RadialFor(int method, int origin, bool clockwise, float w, float h) {
    auto range = [&](Vec2 pivot, float from, float span) {
        // Clockwise fills start at the counter-clockwise end of the range.
        return clockwise ? RadialSetup{pivot, from + span, -span} : RadialSetup{pivot, from, span};
    };
    switch (static_cast<FillMethod>(method)) {
        case FillMethod::Radial90: {
            const Vec2 corners[4] = {{0, 0}, {0, h}, {w, h}, {w, 0}};  // bottom-left, top-left, top-right, bottom-right
            const float from[4] = {0, -90, 180, 90};
            const int o = std::clamp(origin, 0, 3);
            return range(corners[o], from[o], 90);
        }
        case FillMethod::Radial180: {
            const Vec2 mids[4] = {{w / 2, 0}, {0, h / 2}, {w / 2, h}, {w, h / 2}};  // bottom, left, top, right
            const float from[4] = {0, -90, 180, 90};
            const int o = std::clamp(origin, 0, 3);
            return range(mids[o], from[o], 180);
        }
        default: {
            const float starts[4] = {-90, 0, 90, 180};  // bottom, right, top, left
            const float start = starts[std::clamp(origin, 0, 3)];
            return {{w / 2, h / 2}, start, clockwise ? -360.0f : 360.0f};
        }
    }
}

void ShapePainter::FillConvex(const QuadFrame& frame, const std::vector<Vec2>& local, ImU32 color) {
    const int n = static_cast<int>(local.size());
    if (n < 3) return;
    // Counter-clockwise with y up is clockwise on screen, as ImGui's own fills wind.
    std::vector<ImVec2> p(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) p[static_cast<size_t>(i)] = Im(frame.Map(local[static_cast<size_t>(i)]));
    const std::vector<uint32_t> inner = StripOrder(local);

    // As ImGui fills a convex shape: the shape pulled in by half a pixel, and a one-pixel
    // fringe fading out around it. The inside is a zig-zag strip across the shape rather
    // than a fan from one corner: a software renderer sets up each triangle over every tile
    // its bounds touch, and a fan's long thin triangles each touch most of a big panel.
    constexpr float kFringe = 1.0f;
    const ImU32 clear = color & ~IM_COL32_A_MASK;
    const ImVec2 uv = ImGui::GetFontTexUvWhitePixel();
    list_.PrimReserve((n - 2) * 3 + n * 6, n * 2);
    const auto first = static_cast<ImDrawIdx>(list_._VtxCurrentIdx);
    std::vector<ImVec2> normals(static_cast<size_t>(n));
    for (int i0 = n - 1, i1 = 0; i1 < n; i0 = i1++) {
        const ImVec2& a = p[static_cast<size_t>(i0)];
        const ImVec2& b = p[static_cast<size_t>(i1)];
        float dx = b.x - a.x, dy = b.y - a.y;
        const float len = std::sqrt(dx * dx + dy * dy);
        if (len > 0) {
            dx /= len;
            dy /= len;
        }
        normals[static_cast<size_t>(i0)] = {dy, -dx};
    }
    for (int i0 = n - 1, i1 = 0; i1 < n; i0 = i1++) {
        // The vertex's offset: the mean of its two edges' normals, lengthened at sharp corners.
        const ImVec2& n0 = normals[static_cast<size_t>(i0)];
        const ImVec2& n1 = normals[static_cast<size_t>(i1)];
        float mx = (n0.x + n1.x) * 0.5f, my = (n0.y + n1.y) * 0.5f;
        const float d2 = mx * mx + my * my;
        if (d2 > 1e-6f) {
            const float inv = std::min(1.0f / d2, 100.0f);
            mx *= inv;
            my *= inv;
        }
        mx *= kFringe * 0.5f;
        my *= kFringe * 0.5f;
        const ImVec2& at = p[static_cast<size_t>(i1)];
        list_.PrimWriteVtx({at.x - mx, at.y - my}, uv, color);
        list_.PrimWriteVtx({at.x + mx, at.y + my}, uv, clear);
    }
    auto innerVtx = [&](uint32_t i) { return static_cast<ImDrawIdx>(first + 2 * i); };
    auto outerVtx = [&](uint32_t i) { return static_cast<ImDrawIdx>(first + 2 * i + 1); };
    for (size_t t = 0; t + 2 < inner.size(); ++t) {
        list_.PrimWriteIdx(innerVtx(inner[t]));
        list_.PrimWriteIdx(innerVtx(inner[t + 1]));
        list_.PrimWriteIdx(innerVtx(inner[t + 2]));
    }
    for (uint32_t i0 = static_cast<uint32_t>(n - 1), i1 = 0; i1 < static_cast<uint32_t>(n); i0 = i1++) {
        list_.PrimWriteIdx(innerVtx(i1));
        list_.PrimWriteIdx(innerVtx(i0));
        list_.PrimWriteIdx(outerVtx(i0));
        list_.PrimWriteIdx(outerVtx(i0));
        list_.PrimWriteIdx(outerVtx(i1));
        list_.PrimWriteIdx(innerVtx(i1));
    }
}

std::vector<uint32_t> ShapePainter::StripOrder(const std::vector<Vec2>& outline) {
    const auto n = static_cast<uint32_t>(outline.size());
    if (n < 3) return {};
    // Start at the outline's extreme along its longer side, so the strip runs lengthwise and
    // each triangle spans the short way across.
    Vec2 lo(1e30f), hi(-1e30f);
    for (const Vec2& v : outline) {
        lo = glm::min(lo, v);
        hi = glm::max(hi, v);
    }
    const int axis = hi.x - lo.x >= hi.y - lo.y ? 0 : 1;
    uint32_t start = 0;
    for (uint32_t i = 1; i < n; ++i)
        if (outline[i][axis] < outline[start][axis]) start = i;
    // Consecutive triples of this order are the strip's triangles: one step forward along
    // the outline, then one step back from the other end, until the two meet.
    std::vector<uint32_t> order{start};
    uint32_t forward = 1, back = n - 1;
    for (bool fromFront = true; forward <= back; fromFront = !fromFront)
        order.push_back((start + (fromFront ? forward++ : back--)) % n);
    return order;
}

void ShapePainter::FillFan(const QuadFrame& frame, const Vec2& pivot, const std::vector<Vec2>& rim, ImU32 color) {
    // Without the anti-aliased fringe the triangles meet with no seams.
    const ImDrawListFlags saved = list_.Flags;
    list_.Flags &= ~ImDrawListFlags_AntiAliasedFill;
    const ImVec2 c = Im(frame.Map(pivot));
    for (size_t i = 0; i + 1 < rim.size(); ++i)
        list_.AddTriangleFilled(c, Im(frame.Map(rim[i])), Im(frame.Map(rim[i + 1])), color);
    list_.Flags = saved;
}

void ShapePainter::StrokeEllipse(const QuadFrame& frame, float w, float h, float inset, float thickness,
                                 float fromDegrees, float sweepDegrees, ImU32 color) {
    const float rx = w * 0.5f - inset, ry = h * 0.5f - inset;
    if (rx <= 0 || ry <= 0) return;
    const bool closed = std::abs(sweepDegrees) >= 360.0f;
    const int steps = std::max(4, RoundSegments(std::max(rx, ry), sweepDegrees));
    for (int i = 0; i <= steps; ++i) {
        if (closed && i == steps) break;
        const float a = glm::radians(fromDegrees + sweepDegrees * static_cast<float>(i) / static_cast<float>(steps));
        list_.PathLineTo(Im(frame.Map(w * 0.5f + rx * std::cos(a), h * 0.5f + ry * std::sin(a))));
    }
    list_.PathStroke(color, closed ? ImDrawFlags_Closed : ImDrawFlags_None, thickness);
}

void ShapePainter::Paint(const Image& image, const QuadFrame& frame, float pixelScale, const Color& color) {
    if (frame.empty() || color.a <= 0) return;
    const ImU32 col = Pack(color);
    const float w = frame.width, h = frame.height;
    const Sprite& sprite = image.sprite;
    const bool filled = image.filled();
    const float amount = filled ? image.clampedFillAmount() : 1.0f;
    if (filled && amount <= 0) return;
    const bool radial =
        filled && (image.fillMethod == FillMethod::Radial90 || image.fillMethod == FillMethod::Radial180 ||
                   image.fillMethod == FillMethod::Radial360);

    if (sprite.shape == SpriteShape::Ring) {
        const float thickness = std::max(1.0f, sprite.thickness * pixelScale);
        if (!radial || amount >= 1) {
            StrokeEllipse(frame, w, h, thickness * 0.5f, thickness, 0, 360, col);
        } else {
            const RadialSetup r =
                RadialFor(static_cast<int>(image.fillMethod), image.fillOrigin, image.fillClockwise, w, h);
            StrokeEllipse(frame, w, h, thickness * 0.5f, thickness, r.startDegrees, r.sweepDegrees * amount, col);
        }
        return;
    }

    std::vector<Vec2> outline;
    switch (sprite.shape) {
        case SpriteShape::RoundedRect:
            outline = RoundedRectOutline(w, h, sprite.cornerRadius * pixelScale);
            break;
        case SpriteShape::Circle:
            outline = EllipseOutline(w, h, RoundSegments(std::max(w, h) * 0.5f, 360));
            break;
        default:
            outline = RectOutline(w, h);
            break;
    }
    if (!filled || amount >= 1) {
        FillConvex(frame, outline, col);
    } else if (radial) {
        const RadialSetup r =
            RadialFor(static_cast<int>(image.fillMethod), image.fillOrigin, image.fillClockwise, w, h);
        FillFan(frame, r.pivot, RadialRim(outline, r.pivot, r.startDegrees, r.sweepDegrees * amount), col);
    } else {
        const Rect part = image.FilledRect(Rect(0, 0, w, h));
        FillConvex(frame, ClipToRect(outline, part.min(), part.max()), col);
    }
}

}  // namespace engine
