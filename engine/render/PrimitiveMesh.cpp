/*
 * Generates the built-in meshes around the origin from angles and unit normals. Each public
 * builder fills a MeshBuilder through the Add functions and takes the finished data out at the
 * end. The Add functions supply positions and outward or inward normals, and the builder derives
 * the winding from those normals, so corner order only has to go round the shape.
 * PrimitiveBoundingRadius repeats the resulting sizes as constants and must follow a change to the
 * shapes.
 */
#include "engine/render/PrimitiveMesh.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Collects vertices and indices for one mesh. Indices refer to vertices already added, so a shape
// adds its corners before its triangles.
class MeshBuilder {
public:
    // The normal may have any length except zero, which cannot be normalised.
    uint32_t Vertex(const Vec3& p, const Vec3& n) {
        mesh_.vertices.push_back({p, glm::normalize(n)});
        return static_cast<uint32_t>(mesh_.vertices.size() - 1);
    }
    // Skips slivers (sphere poles) and winds the triangle to face along its normals.
    void Triangle(uint32_t a, uint32_t b, uint32_t c) {
        const auto& v = mesh_.vertices;
        const Vec3 face = glm::cross(v[b].position - v[a].position, v[c].position - v[a].position);
        // The length is twice the triangle's area. At a sphere's top pole a whole row shares one
        // point, so one half of each quad there vanishes and the other half closes the surface.
        if (glm::length(face) < 1e-9f) return;
        // Keeps cross(b - a, c - a) on the side of the summed normals, so negating a shape's
        // normals is enough to turn it inside out.
        if (glm::dot(face, v[a].normal + v[b].normal + v[c].normal) < 0) std::swap(b, c);
        mesh_.indices.insert(mesh_.indices.end(), {a, b, c});
    }
    // The corners must follow the outline, in either direction; a crossed order would make the two
    // halves overlap.
    void Quad(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
        Triangle(a, b, c);
        Triangle(a, c, d);
    }
    // Moves the data out, so this is the last call on a builder.
    MeshData Take() { return std::move(mesh_); }

private:
    MeshData mesh_;
};

// Four vertices for each of the six faces, 24 in all: sharing corners would blend the normals and
// round off the edges in the lighting.
void AddBox(MeshBuilder& m) {
    const Vec3 normals[6] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    for (const Vec3& n : normals) {
        // The helper axis must not be parallel to the normal, or the cross product below would be
        // zero and the face would collapse.
        const Vec3 u = std::abs(n.y) > 0.5f ? Vec3(1, 0, 0) : Vec3(0, 1, 0);
        const Vec3 v = glm::cross(n, u);
        const Vec3 c = n * 0.5f;
        const uint32_t a = m.Vertex(c - u * 0.5f - v * 0.5f, n);
        const uint32_t b = m.Vertex(c + u * 0.5f - v * 0.5f, n);
        const uint32_t d = m.Vertex(c + u * 0.5f + v * 0.5f, n);
        const uint32_t e = m.Vertex(c - u * 0.5f + v * 0.5f, n);
        m.Quad(a, b, d, e);
    }
}

// Rows of a sphere of radius 0.5 from the top pole down; rows in the upper half are lifted
// by `halfStretch` and rows in the lower half lowered by it (a capsule when it is non-zero).
void AddRoundBody(MeshBuilder& m, int slices, int stacks, float halfStretch) {
    // First vertex of every row written; a capsule has one row more than stacks + 1, so the index
    // cannot be computed from i alone.
    std::vector<uint32_t> rowStart;
    for (int i = 0; i <= stacks; ++i) {
        const float theta = kPi * static_cast<float>(i) / static_cast<float>(stacks);
        // The equator row is emitted twice for a capsule: once per hemisphere.
        const int copies = (halfStretch > 0 && i * 2 == stacks) ? 2 : 1;
        for (int copy = 0; copy < copies; ++copy) {
            // The equator's first copy goes up and its second down. With a half stretch of 0.5
            // they lie at y = 0.5 and -0.5, and the quads between them form the straight wall.
            // This needs an even number of stacks, or no row falls on the equator.
            const bool upper = (i * 2 < stacks) || (i * 2 == stacks && copy == 0);
            const float lift = upper ? halfStretch : -halfStretch;
            uint32_t first = 0;
            // One column more than there are slices: the last repeats the first's place, so the
            // quads below need no wrap-around.
            for (int j = 0; j <= slices; ++j) {
                const float phi = 2 * kPi * static_cast<float>(j) / static_cast<float>(slices);
                const Vec3 n(std::sin(theta) * std::cos(phi), std::cos(theta), std::sin(theta) * std::sin(phi));
                const uint32_t idx = m.Vertex(n * 0.5f + Vec3(0, lift, 0), n);
                if (j == 0) first = idx;
            }
            rowStart.push_back(first);
        }
    }
    for (size_t r = 0; r + 1 < rowStart.size(); ++r)
        for (int j = 0; j < slices; ++j) {
            const uint32_t a = rowStart[r] + static_cast<uint32_t>(j);
            const uint32_t b = rowStart[r + 1] + static_cast<uint32_t>(j);
            m.Quad(a, a + 1, b + 1, b);
        }
}

void AddCap(MeshBuilder& m, int segments, float y, const Vec3& normal) {
    const uint32_t centre = m.Vertex({0, y, 0}, normal);
    // The rim is found by counting on from the centre, so no other vertex may be added between
    // them.
    const uint32_t first = static_cast<uint32_t>(centre + 1);
    for (int j = 0; j <= segments; ++j) {
        const float a = 2 * kPi * static_cast<float>(j) / static_cast<float>(segments);
        m.Vertex({0.5f * std::cos(a), y, 0.5f * std::sin(a)}, normal);
    }
    for (int j = 0; j < segments; ++j)
        m.Triangle(centre, first + static_cast<uint32_t>(j), first + static_cast<uint32_t>(j) + 1);
}

// Radius 0.5 and height 2, from y = -1 to 1. The caps bring their own rim vertices because their
// normals point up and down while the wall's point sideways.
void AddCylinder(MeshBuilder& m, int segments) {
    uint32_t first = 0;
    for (int j = 0; j <= segments; ++j) {
        const float a = 2 * kPi * static_cast<float>(j) / static_cast<float>(segments);
        const Vec3 n(std::cos(a), 0, std::sin(a));
        const uint32_t top = m.Vertex(n * 0.5f + Vec3(0, 1, 0), n);
        m.Vertex(n * 0.5f - Vec3(0, 1, 0), n);
        if (j == 0) first = top;
    }
    for (int j = 0; j < segments; ++j) {
        // Vertices alternate top and bottom: t0 and t0 + 1 are one column, t0 + 2 and t0 + 3 the
        // next.
        const uint32_t t0 = first + static_cast<uint32_t>(2 * j);
        m.Quad(t0, t0 + 2, t0 + 3, t0 + 1);
    }
    AddCap(m, segments, 1, {0, 1, 0});
    AddCap(m, segments, -1, {0, -1, 0});
}

// The wall faces inwards; its texture's across runs with the angle, as x-z's
// projection from above cannot.
void AddBand(MeshBuilder& m, int segments) {
    uint32_t first = 0;
    for (int j = 0; j <= segments; ++j) {
        const float a = 2 * kPi * static_cast<float>(j) / static_cast<float>(segments);
        const Vec3 out(std::cos(a), 0, std::sin(a));
        // The negated normal also makes Triangle wind the wall to face the axis.
        const uint32_t top = m.Vertex(out * 0.5f + Vec3(0, 1, 0), -out);
        m.Vertex(out * 0.5f - Vec3(0, 1, 0), -out);
        if (j == 0) first = top;
    }
    for (int j = 0; j < segments; ++j) {
        const uint32_t t0 = first + static_cast<uint32_t>(2 * j);
        m.Quad(t0, t0 + 2, t0 + 3, t0 + 1);
    }
}

constexpr int kDiscSegments = 64;

void AddRing(MeshBuilder& m, int segments, float hole) {
    const Vec3 up(0, 1, 0);
    uint32_t first = 0;
    for (int j = 0; j <= segments; ++j) {
        const float a = 2 * kPi * static_cast<float>(j) / static_cast<float>(segments);
        const Vec3 rim(0.5f * std::cos(a), 0, 0.5f * std::sin(a));
        const uint32_t outer = m.Vertex(rim, up);
        // The hole scales the radius: 0.5 puts the inner edge at 0.25.
        m.Vertex(rim * hole, up);
        if (j == 0) first = outer;
    }
    for (int j = 0; j < segments; ++j) {
        const uint32_t o0 = first + static_cast<uint32_t>(2 * j);
        m.Quad(o0, o0 + 2, o0 + 3, o0 + 1);
    }
}

void AddPlane(MeshBuilder& m) {
    const Vec3 n(0, 1, 0);
    // The four calls may run in any order, so the vertex order can differ between compilers; each
    // returns its own index, so the outline stays right.
    m.Quad(m.Vertex({-0.5f, 0, -0.5f}, n), m.Vertex({0.5f, 0, -0.5f}, n), m.Vertex({0.5f, 0, 0.5f}, n),
           m.Vertex({-0.5f, 0, 0.5f}, n));
}

}  // namespace

MeshData BuildPrimitiveMesh(PrimitiveType type) {
    MeshBuilder m;
    switch (type) {
        case PrimitiveType::Box:
            AddBox(m);
            break;
        case PrimitiveType::Sphere:
            AddRoundBody(m, 32, 16, 0);
            break;
        case PrimitiveType::Cylinder:
            AddCylinder(m, 32);
            break;
        case PrimitiveType::Band:
            AddBand(m, kBandSegments);
            break;
        case PrimitiveType::Capsule:
            AddRoundBody(m, 32, 16, 0.5f);
            break;
        case PrimitiveType::Plane:
            AddPlane(m);
            break;
        case PrimitiveType::Disc:
            AddCap(m, kDiscSegments, 0, {0, 1, 0});
            break;
    }
    return m.Take();
}

// Cuts the round bodies from 32 slices to 12 and from 16 stacks to 6, still even for the capsule's
// equator. Other types, the Disc and Band included, keep their full mesh.
MeshData BuildCoarsePrimitiveMesh(PrimitiveType type) {
    MeshBuilder m;
    switch (type) {
        case PrimitiveType::Sphere:
            AddRoundBody(m, 12, 6, 0);
            break;
        case PrimitiveType::Cylinder:
            AddCylinder(m, 12);
            break;
        case PrimitiveType::Capsule:
            AddRoundBody(m, 12, 6, 0.5f);
            break;
        default:
            return BuildPrimitiveMesh(type);
    }
    return m.Take();
}

// Distance from the origin to the farthest vertex of the unscaled mesh. Irrational values are
// rounded up, as 0.70711 to 0.7072 for the plane, so that no corner sticks out.
float PrimitiveBoundingRadius(PrimitiveType type) {
    switch (type) {
        case PrimitiveType::Box:
            return 0.8661f;  // half the cube's diagonal
        case PrimitiveType::Sphere:
            return 0.5f;
        case PrimitiveType::Cylinder:
            return 1.1181f;  // rim of a cap: sqrt(0.5^2 + 1)
        case PrimitiveType::Capsule:
            return 1.0f;
        case PrimitiveType::Plane:
            return 0.7072f;
        case PrimitiveType::Disc:
            return 0.5f;
        case PrimitiveType::Band:
            return 1.1181f;
    }
    return 1.0f;
}

MeshData BuildRingMesh(float hole) {
    if (hole <= 0) return BuildPrimitiveMesh(PrimitiveType::Disc);
    MeshBuilder m;
    // At a hole of 1 both edges coincide and Triangle drops everything, leaving vertices but no
    // indices.
    AddRing(m, kDiscSegments, std::min(hole, 1.0f));
    return m.Take();
}

}  // namespace engine
