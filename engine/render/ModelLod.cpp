/*
 * Simplifies meshes by merging the vertices that fall in one grid cell. BuildCoarseMesh tries ever
 * larger cells, clustering the original mesh afresh each time, and takes the first result with few
 * enough triangles. ModelMesh::Coarse asks for this once and keeps the answer in the mesh, even
 * when it is null.
 */
#include "engine/render/ModelLod.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

#include "engine/render/Model.h"

namespace engine {
namespace {

// Meshes with fewer triangles are drawn as they are at any distance.
constexpr size_t kSmallestCoarsened = 400;

// On equal weights the earlier slot wins, so the choice is the same on every run.
int Dominant(const SkinVertex& v) {
    int most = 0;
    for (int k = 1; k < kMaxJointInfluences; ++k)
        if (v.weights[k] > v.weights[most]) most = k;
    return v.joints[most];
}

ModelMesh Cluster(const ModelMesh& mesh, float cell) {
    ModelMesh out;
    out.name = mesh.name;
    out.skinned = mesh.skinned;
    using Key = std::tuple<int, int, int, int>;
    for (const ModelPrimitive& p : mesh.primitives) {
        ModelPrimitive part = p;
        part.firstIndex = static_cast<uint32_t>(out.indices.size());
        std::map<Key, uint32_t> cells;  // one primitive's cells, so parts keep their own edges
        auto merged = [&](uint32_t index) {
            const SkinVertex& v = mesh.vertices[index];
            // Rounding down keeps the cells equally wide across zero; a plain cast would put -0.5
            // and 0.5 in the same cell.
            const Key key{Dominant(v), static_cast<int>(std::floor(v.position.x / cell)),
                          static_cast<int>(std::floor(v.position.y / cell)),
                          static_cast<int>(std::floor(v.position.z / cell))};
            auto [it, added] = cells.emplace(key, static_cast<uint32_t>(out.vertices.size()));
            // The first vertex met stands for its whole cell, with its own normal, colour and
            // weights; nothing is averaged.
            if (added) out.vertices.push_back(v);
            return it->second;
        };
        const auto end = static_cast<uint32_t>(std::min<size_t>(p.firstIndex + p.indexCount, mesh.indices.size()));
        for (uint32_t i = p.firstIndex; i + 3 <= end; i += 3) {
            const uint32_t a = merged(mesh.indices[i]), b = merged(mesh.indices[i + 1]),
                           c = merged(mesh.indices[i + 2]);
            if (a == b || b == c || a == c) continue;
            out.indices.insert(out.indices.end(), {a, b, c});
        }
        part.indexCount = static_cast<uint32_t>(out.indices.size()) - part.firstIndex;
        out.primitives.push_back(part);
    }
    // The kept vertices are a subset of the mesh's, unmoved, so its bounds still hold.
    out.boundsCentre = mesh.boundsCentre;
    out.boundsRadius = mesh.boundsRadius;
    out.jointReach = mesh.jointReach;
    return out;
}

}  // namespace

std::shared_ptr<const ModelMesh> BuildCoarseMesh(const ModelMesh& mesh, float keep) {
    const size_t triangles = mesh.indices.size() / 3;
    if (triangles < kSmallestCoarsened || mesh.boundsRadius <= 0) return nullptr;
    // Cells grow until few enough triangles are left.
    for (float cell = mesh.boundsRadius / 64; cell < mesh.boundsRadius; cell *= 1.25f) {
        // At most 19 tries fit between 1/64 of the radius and the radius. With 1000 triangles and
        // a keep of 0.3, the first cell size that leaves about 300 or fewer wins.
        ModelMesh coarse = Cluster(mesh, cell);
        if (static_cast<float>(coarse.indices.size() / 3) <= keep * static_cast<float>(triangles))
            return std::make_shared<const ModelMesh>(std::move(coarse));
    }
    return nullptr;
}

}  // namespace engine

namespace engine {

const ModelMesh* ModelMesh::Coarse() const {
    if (!coarse && !coarseTried) {
        coarseTried = true;
        coarse = BuildCoarseMesh(*this);
    }
    // The mesh keeps ownership; callers only borrow the pointer.
    return coarse.get();
}

}  // namespace engine
