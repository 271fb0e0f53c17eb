/*
 * Checks generated meshes by measuring their triangles instead of comparing them with stored
 * vertex lists. Closed solids are measured by signed volume and bounding box, flat ones by summed
 * triangle area, and the corner order of a triangle decides which way it faces. Rings are also
 * held against the disc, and coarse meshes against their detailed versions, so that one can stand
 * next to or in place of the other. The measuring helpers index without bounds checks, so the test
 * of the closed meshes verifies the indices before it measures.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/render/PrimitiveMesh.h"

namespace {

using engine::MeshData;
using engine::PrimitiveType;
using engine::Vec3;

// Divergence theorem: positive only when every face winds outward.
double SignedVolume(const MeshData& m) {
    double v = 0;
    // The loop reads i + 1 and i + 2 unchecked, so the index count has to be a multiple of three.
    for (size_t i = 0; i < m.indices.size(); i += 3) {
        const Vec3& a = m.vertices[m.indices[i]].position;
        const Vec3& b = m.vertices[m.indices[i + 1]].position;
        const Vec3& c = m.vertices[m.indices[i + 2]].position;
        // A triangle and the origin span a tetrahedron with this signed volume. Over a closed mesh
        // the parts outside the solid cancel, leaving the enclosed volume; a face wound the wrong
        // way adds its part with the wrong sign and the sum comes out off.
        v += glm::dot(a, glm::cross(b, c)) / 6.0;
    }
    return v;
}

// Returns the size of the axis-aligned bounding box and, when asked, its lowest corner, which the
// size alone cannot tell.
Vec3 Extent(const MeshData& m, Vec3* lowest = nullptr) {
    // The bounds start inside out so that the first vertex replaces both. A mesh without vertices
    // would come back with a large negative size.
    Vec3 lo(1e9f), hi(-1e9f);
    for (const auto& v : m.vertices) {
        lo = glm::min(lo, v.position);
        hi = glm::max(hi, v.position);
    }
    if (lowest) *lowest = lo;
    return hi - lo;
}

TEST(PrimitiveMesh, ClosedMeshesWindOutwardAndHaveTheirDocumentedSize) {
    constexpr double pi = std::numbers::pi;
    struct Case {
        PrimitiveType type;
        const char* name;
        // The round solids have radius 0.5. The cylinder is 2 high, giving pi * 0.25 * 2 = 1.571.
        // The capsule is also 2 high including its caps, so it is a cylinder of height 1 plus one
        // whole sphere: 0.785 + 0.524 = 1.309.
        double volume;     // of the ideal solid
        double tolerance;  // faceting loses a little
        Vec3 extent;
    } cases[] = {
        {PrimitiveType::Box, "box", 1.0, 1e-6, {1, 1, 1}},
        {PrimitiveType::Sphere, "sphere", pi / 6, 0.03, {1, 1, 1}},
        {PrimitiveType::Cylinder, "cylinder", pi * 0.25 * 2, 0.03, {1, 2, 1}},
        {PrimitiveType::Capsule, "capsule", pi * 0.25 + pi / 6, 0.03, {1, 2, 1}},
    };
    for (const Case& c : cases) {
        const MeshData m = engine::BuildPrimitiveMesh(c.type);
        ASSERT_EQ(m.indices.size() % 3, 0u) << c.name;
        // A bad index has to end the test here, before SignedVolume uses it to read a vertex.
        for (uint32_t i : m.indices) ASSERT_LT(i, m.vertices.size()) << c.name;
        const double v = SignedVolume(m);
        // The tolerance is a share of the volume: for the sphere, 0.03 of 0.524 allows an error of
        // about 0.016.
        EXPECT_NEAR(v, c.volume, c.volume * c.tolerance) << c.name;
        Vec3 lowest;
        const Vec3 e = Extent(m, &lowest);
        for (int k = 0; k < 3; ++k) EXPECT_NEAR(e[k], c.extent[k], 1e-3) << c.name << " axis " << k;
        // A mesh moved off centre would still have the right extent, so the bottom is checked too:
        // a solid 2 high must start at y = -1.
        EXPECT_NEAR(lowest.y, -c.extent.y / 2, 1e-3) << c.name << " is centred";
        for (const auto& vert : m.vertices) EXPECT_NEAR(glm::length(vert.normal), 1.0f, 1e-4) << c.name;
    }
}

TEST(PrimitiveMesh, FlatMeshesFaceUpWithTheirDocumentedArea) {
    constexpr double pi = std::numbers::pi;
    const struct {
        PrimitiveType type;
        const char* name;
        double area;
    } cases[] = {{PrimitiveType::Plane, "plane", 1.0}, {PrimitiveType::Disc, "disc", pi * 0.25}};
    for (const auto& c : cases) {
        const MeshData m = engine::BuildPrimitiveMesh(c.type);
        double area = 0;
        for (size_t i = 0; i < m.indices.size(); i += 3) {
            const Vec3& a = m.vertices[m.indices[i]].position;
            // One cross product answers both questions: the sign of its y tells whether the
            // triangle faces up, and its length is twice the triangle's area.
            const Vec3 cross =
                glm::cross(m.vertices[m.indices[i + 1]].position - a, m.vertices[m.indices[i + 2]].position - a);
            EXPECT_GT(cross.y, 0) << c.name << " triangle " << i / 3 << " faces down";
            area += glm::length(cross) / 2;
        }
        EXPECT_NEAR(area, c.area, c.area * 0.01) << c.name;
        for (const auto& v : m.vertices) {
            // Height and normal are compared exactly, without a tolerance, so even a tiny tilt or
            // offset fails.
            EXPECT_EQ(v.position.y, 0) << c.name;
            EXPECT_EQ(v.normal, Vec3(0, 1, 0)) << c.name;
        }
    }
}

}  // namespace

namespace {

// Distance from the vertical axis; the height is ignored.
float Radius(const engine::Vec3& p) { return std::hypot(p.x, p.z); }

TEST(PrimitiveMesh, RingsLieBetweenTheirHoleAndTheDiscsRimAndFaceUp) {
    const MeshData disc = engine::BuildPrimitiveMesh(PrimitiveType::Disc);
    // The hole is given as a fraction of the outer radius, so 0.3 means a hole of radius 0.15 in a
    // ring of radius 0.5.
    for (float hole : {0.3f, 6.0f / 7.0f}) {
        const MeshData ring = engine::BuildRingMesh(hole);
        double area = 0;
        for (size_t i = 0; i < ring.indices.size(); i += 3) {
            const Vec3& a = ring.vertices[ring.indices[i]].position;
            const Vec3& b = ring.vertices[ring.indices[i + 1]].position;
            const Vec3& c = ring.vertices[ring.indices[i + 2]].position;
            const Vec3 n = glm::cross(b - a, c - a);
            EXPECT_GT(n.y, 0) << "every triangle faces up";
            area += n.y / 2;
        }
        // The full disc's area less the hole's. For 0.3 that is 0.785 * (1 - 0.09) = 0.715.
        const double ideal = std::numbers::pi * 0.25 * (1 - hole * hole);
        EXPECT_NEAR(area, ideal, ideal * 0.01) << hole;
        for (const auto& v : ring.vertices) {
            const float r = Radius(v.position);
            // Vertices may lie on the two circles only, with none in between.
            const bool onRim = std::abs(r - 0.5f) < 1e-5f, onHole = std::abs(r - 0.5f * hole) < 1e-5f;
            EXPECT_TRUE(onRim || onHole) << "r = " << r;
            // Vertices on the hole's edge have no counterpart to look for in the disc.
            if (!onRim) continue;
            // The disc of the same size has a vertex at the same place, so they meet without gaps.
            const bool shared = std::any_of(disc.vertices.begin(), disc.vertices.end(), [&](const auto& d) {
                return glm::distance(d.position, v.position) < 1e-5f;
            });
            EXPECT_TRUE(shared);
        }
    }
    EXPECT_EQ(engine::BuildRingMesh(0).indices.size(), disc.indices.size()) << "no hole is the disc";
}

TEST(PrimitiveMesh, CoarseMeshesKeepTheShapeWithFewerTriangles) {
    for (PrimitiveType type : {PrimitiveType::Sphere, PrimitiveType::Cylinder, PrimitiveType::Capsule}) {
        const MeshData fine = engine::BuildPrimitiveMesh(type);
        const MeshData coarse = engine::BuildCoarsePrimitiveMesh(type);
        // The coarse mesh must have fewer than half the triangles, as both counts are three
        // indices per triangle.
        EXPECT_LT(coarse.indices.size() * 2, fine.indices.size());
        // Flatter facets cut into a round solid, so some loss of volume is accepted, but less than
        // 15 percent.
        EXPECT_GT(SignedVolume(coarse), 0.85 * SignedVolume(fine));
        // The bounding box must stay the same, so swapping the meshes does not change the object's
        // apparent size.
        EXPECT_LT(glm::distance(Extent(coarse), Extent(fine)), 1e-4f);
        // The bounding radius is measured from the mesh's centre to its farthest vertex, not
        // across its width. The cylinder's rim is sqrt(0.5 * 0.5 + 1 * 1) = 1.118 away, so a
        // radius of 1 would be too small.
        for (const auto& v : fine.vertices)
            EXPECT_LE(glm::length(v.position), engine::PrimitiveBoundingRadius(type) + 1e-5f);
    }
}

}  // namespace
