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

}  // namespace engine
