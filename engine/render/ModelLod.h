#pragma once
// A coarse copy of a model mesh for characters far enough away that their facets cover a
// few pixels: vertices that lie close together, belong to one primitive and follow the
// same joint most are merged into one, and triangles that vanish are dropped.
#include <memory>

namespace engine {

struct ModelMesh;

// At most about `keep` (0..1) of the mesh's triangles, the primitives in the same order;
// null when the mesh is already too small to gain from it.
std::shared_ptr<const ModelMesh> BuildCoarseMesh(const ModelMesh& mesh, float keep = 0.3f);

}  // namespace engine
