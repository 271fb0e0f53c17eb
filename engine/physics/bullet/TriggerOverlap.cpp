/*
 * Decides whether two shapes overlap by comparing the squared distance between their cores with
 * the square of their summed radii. CoreOf reduces a placed Bullet shape to a core, and Overlaps
 * picks the distance function that fits the two kinds of core. Shapes or pairs without a closed
 * form come back as nullopt, which is not the same as false. The functions keep no state, and the
 * arithmetic runs in double although Bullet's vectors may be float.
 */
#include "engine/physics/bullet/TriggerOverlap.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace engine::bullet {
namespace {

struct D3 {
    double x = 0, y = 0, z = 0;
    double operator[](int i) const { return i == 0 ? x : i == 1 ? y : z; }
};
D3 ToD3(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
D3 operator-(const D3& a, const D3& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
D3 operator+(const D3& a, const D3& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
D3 operator*(const D3& a, double s) { return {a.x * s, a.y * s, a.z * s}; }
double Dot(const D3& a, const D3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

// Squared distance from a + d*t to the box |x_i| <= h_i, on the stretch of t where the
// point is outside the same faces as at `probe`: a quadratic in t.
struct Piece {
    double c2 = 0, c1 = 0, c0 = 0;  // c2 t^2 + c1 t + c0
    double At(double t) const { return (c2 * t + c1) * t + c0; }
};

// Sums the squared excess over the faces the probe point lies beyond; an axis within its slab adds
// nothing. With a = 3, d = -4, h = 1 and probe 0.25 on one axis, x is 2, so o is 2 and the piece
// is 16t^2 - 16t + 4, which reaches 0 at t = 0.5.
Piece PieceAt(const D3& a, const D3& d, const D3& h, double probe) {
    Piece f;
    for (int i = 0; i < 3; ++i) {
        const double x = a[i] + d[i] * probe;
        if (std::abs(x) <= h[i]) continue;
        const double face = x > 0 ? h[i] : -h[i];
        const double o = a[i] - face;  // (o + d t)^2
        f.c2 += d[i] * d[i];
        f.c1 += 2 * o * d[i];
        f.c0 += o * o;
    }
    return f;
}

}  // namespace

std::optional<ConvexCore> CoreOf(const btCollisionShape& shape, const btTransform& pose) {
    ConvexCore core;
    switch (shape.getShapeType()) {
        case SPHERE_SHAPE_PROXYTYPE:
            core.from = core.to = pose.getOrigin();
            core.radius = static_cast<const btSphereShape&>(shape).getRadius();
            return core;
        case CAPSULE_SHAPE_PROXYTYPE: {
            const auto& capsule = static_cast<const btCapsuleShape&>(shape);
            // The basis column of the up axis is that axis in world space, so capsules along X, Y
            // and Z share this one case.
            const btVector3 axis = pose.getBasis().getColumn(capsule.getUpAxis()) * capsule.getHalfHeight();
            core.from = pose.getOrigin() - axis;
            core.to = pose.getOrigin() + axis;
            core.radius = capsule.getRadius();
            return core;
        }
        case BOX_SHAPE_PROXYTYPE: {
            const auto& box = static_cast<const btBoxShape&>(shape);
            core.kind = ConvexCore::Kind::Box;
            core.pose = pose;
            // Core and margin together give back the full box, so a half extent of 0.5 with margin
            // 0.04 has a core of 0.46. Using the full extents here would count the margin twice.
            core.halfExtents = box.getHalfExtentsWithoutMargin();
            core.radius = box.getMargin();
            return core;
        }
        default:
            return std::nullopt;
    }
}

std::optional<bool> Overlaps(const ConvexCore& a, const ConvexCore& b) {
    const double reach = static_cast<double>(a.radius) + b.radius;
    const bool boxA = a.kind == ConvexCore::Kind::Box, boxB = b.kind == ConvexCore::Kind::Box;
    if (boxA && boxB) return std::nullopt;
    double d2 = 0;
    if (boxA)
        d2 = SegmentBoxDistance2(b.from, b.to, a.pose, a.halfExtents);
    else if (boxB)
        d2 = SegmentBoxDistance2(a.from, a.to, b.pose, b.halfExtents);
    else
        d2 = SegmentSegmentDistance2(a.from, a.to, b.from, b.to);
    // Comparing squares avoids a square root: radii 0.5 and 0.25 touch when d2 is 0.5625.
    return d2 <= reach * reach;
}

double SegmentSegmentDistance2(const btVector3& p0, const btVector3& p1, const btVector3& q0, const btVector3& q1) {
    // Closest points of two segments (Ericson, Real-Time Collision Detection, 5.1.9).
    constexpr double kTiny = 1e-12;
    const D3 P = ToD3(p0), Q = ToD3(q0);
    const D3 d1 = ToD3(p1) - P, d2 = ToD3(q1) - Q, r = P - Q;
    const double a = Dot(d1, d1), e = Dot(d2, d2), f = Dot(d2, r);
    double s = 0, t = 0;
    if (a <= kTiny && e <= kTiny) {
        // two points
    } else if (a <= kTiny) {
        // The first segment is a point, so s stays 0 and only the second needs a projection.
        // Testing for tiny lengths first keeps a and e from being zero divisors.
        t = std::clamp(f / e, 0.0, 1.0);
    } else {
        const double c = Dot(d1, r);
        if (e <= kTiny) {
            s = std::clamp(-c / a, 0.0, 1.0);
        } else {
            const double b = Dot(d1, d2), denom = a * e - b * b;
            // For parallel segments denom is near zero and many pairs are equally close, so s
            // starts at 0 and the steps below settle t and, if needed, s.
            s = denom > kTiny ? std::clamp((b * f - c * e) / denom, 0.0, 1.0) : 0.0;
            // The best t for this s may fall outside the second segment. It is then pinned to the
            // nearer end, and s has to be solved again for that end, since the earlier s belonged
            // to the unclamped t.
            t = (b * s + f) / e;
            if (t < 0) {
                t = 0;
                s = std::clamp(-c / a, 0.0, 1.0);
            } else if (t > 1) {
                t = 1;
                s = std::clamp((b - c) / a, 0.0, 1.0);
            }
        }
    }
    const D3 gap = (P + d1 * s) - (Q + d2 * t);
    return Dot(gap, gap);
}

double SegmentBoxDistance2(const btVector3& p0, const btVector3& p1, const btTransform& box,
                           const btVector3& halfExtents) {
    // In the box's frame the squared distance along the segment is convex and quadratic
    // between the points where the segment crosses a face plane: minimise each stretch.
    const D3 a = ToD3(box.invXform(p0));
    const D3 d = ToD3(box.invXform(p1)) - a;
    const D3 h = ToD3(halfExtents);
    // Room for both ends of the segment and at most two face crossings on each of three axes.
    std::array<double, 8> cuts{};
    size_t n = 0;
    cuts[n++] = 0;
    for (int i = 0; i < 3; ++i) {
        // Without movement along this axis no face is crossed, and the division below would be by
        // zero.
        if (d[i] == 0) continue;
        for (double face : {-h[i], h[i]}) {
            const double t = (face - a[i]) / d[i];
            if (t > 0 && t < 1) cuts[n++] = t;
        }
    }
    cuts[n++] = 1;
    std::sort(cuts.begin(), cuts.begin() + static_cast<std::ptrdiff_t>(n));
    double best = PieceAt(a, d, h, 0).At(0);
    for (size_t k = 0; k + 1 < n; ++k) {
        const double t0 = cuts[k], t1 = cuts[k + 1];
        // The midpoint lies strictly between neighbouring cuts, so it tells which faces are
        // exceeded on the whole stretch; a cut itself sits on a face.
        const Piece f = PieceAt(a, d, h, (t0 + t1) / 2);
        double t = t1;
        // The vertex of the parabola, held within the stretch. When c2 is 0 the segment doesn't
        // move along the axes it is outside of, so the distance is constant and either end will
        // do.
        if (f.c2 > 0) t = std::clamp(-f.c1 / (2 * f.c2), t0, t1);
        best = std::min({best, f.At(t), f.At(t1)});
        if (best <= 0) return 0;
    }
    return std::max(best, 0.0);
}

}  // namespace engine::bullet
