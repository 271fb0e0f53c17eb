#include "engine/render/InstancedMesh.h"

namespace engine {

void InstancedMesh::SetInstances(std::vector<MeshInstance> instances) {
    instances_ = std::make_shared<const std::vector<MeshInstance>>(std::move(instances));
}

std::vector<float> PackInstances(const std::vector<MeshInstance>& instances, const Mat4& parent, int detail) {
    std::vector<float> out;
    out.reserve(instances.size() * kInstanceFloats);
    for (const MeshInstance& i : instances) {
        if (i.detail > detail) continue;
        const Mat4 m = parent * i.model;
        for (int c = 0; c < 4; ++c)
            for (int r = 0; r < 4; ++r) out.push_back(m[c][r]);
        out.insert(out.end(), {i.color.r, i.color.g, i.color.b, i.color.a});
        out.insert(out.end(), {i.accent.r, i.accent.g, i.accent.b, i.phase});
        out.push_back(static_cast<float>(i.pose));
    }
    return out;
}

BakedInstances BakeInstances(const MeshData& mesh, const std::vector<float>& packed) {
    BakedInstances out;
    const size_t copies = packed.size() / kInstanceFloats;
    out.vertices.reserve(copies * mesh.vertices.size() * kBakedVertexFloats);
    out.indices.reserve(copies * mesh.indices.size());
    for (size_t c = 0; c < copies; ++c) {
        const float* copy = packed.data() + c * kInstanceFloats;
        const auto first = static_cast<uint32_t>(c * mesh.vertices.size());
        for (const MeshVertex& v : mesh.vertices) {
            out.vertices.insert(out.vertices.end(),
                                {v.position.x, v.position.y, v.position.z, v.normal.x, v.normal.y, v.normal.z});
            out.vertices.insert(out.vertices.end(), copy, copy + kInstanceFloats);
        }
        for (uint32_t i : mesh.indices) out.indices.push_back(first + i);
    }
    return out;
}

}  // namespace engine
