#pragma once
// The built-in meshes every scene object is drawn with. Each fits a unit size and is
// scaled by its object's transform:
//   Box       1 m cube centred on the origin
//   Sphere    diameter 1 m
//   Cylinder  diameter 1 m, 2 m tall along y, centred
//   Capsule   diameter 1 m, 2 m tall along y (hemispherical ends), centred
//   Plane     1 m square in the x-z plane, facing +y
//   Disc      diameter 1 m in the x-z plane, facing +y
//   Band      the Cylinder's wall alone (no ends), facing in towards its axis: the inside
//             of a ring, such as the boards round a field
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

enum class PrimitiveType { Box, Sphere, Cylinder, Capsule, Plane, Disc, Band };
// The Band's columns round: its vertices are kBandSegments + 1 columns of two (top, bottom),
// in order round the axis, the last on the first.
inline constexpr int kBandSegments = 96;
inline constexpr int kPrimitiveTypeCount = 7;

struct MeshVertex {
    Vec3 position;
    Vec3 normal;
};

// Triangles wind so that cross(b - a, c - a) points along the outward normal.
struct MeshData {
    std::vector<MeshVertex> vertices;
    std::vector<uint32_t> indices;
};

MeshData BuildPrimitiveMesh(PrimitiveType type);
// The same shape with fewer facets (round meshes only; the others are already minimal),
// for things far enough away that their facets cover a few pixels.
MeshData BuildCoarsePrimitiveMesh(PrimitiveType type);
// Radius of the sphere around the origin that holds the unit mesh.
float PrimitiveBoundingRadius(PrimitiveType type);
// A Disc with a hole: outer diameter 1 m, inner diameter `hole` m (0..1; 0 gives the Disc),
// facing +y, with the Disc's rim vertices, so rings and discs of one size meet exactly.
MeshData BuildRingMesh(float hole);

}  // namespace engine
