/*
 * Turns a batch of copies into flat float data for drawing. PackInstances places the copies under
 * the parent and writes one fixed-size record for each one kept; BakeInstances reads those records
 * back by position and expands them into world-space vertices and indices. The order of the floats
 * is shared by both functions and the size constants, so a change to it must reach all of them.
 */
#include "engine/render/InstancedMesh.h"

#include <algorithm>
#include <glm/gtc/type_ptr.hpp>

namespace engine {

void InstancedMesh::SetInstances(std::vector<MeshInstance> instances) {
    instances_ = std::make_shared<const std::vector<MeshInstance>>(std::move(instances));
}

std::vector<float> PackInstances(const std::vector<MeshInstance>& instances, const Mat4& parent, int detail) {
    std::vector<float> out;
    out.reserve(instances.size() * kInstanceFloats);
    for (const MeshInstance& i : instances) {
        // A copy with detail 2 is left out at detail 1, so there may be fewer records than
        // instances.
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
        const Mat4 model = glm::make_mat4(copy);
        const glm::mat3 turn(model);
        // The copy's x axis seen from above; the minimum length prevents a division by zero when
        // that axis is vertical.
        glm::vec2 across(model[0].x, model[0].z);
        across /= std::max(glm::length(across), 1e-4f);
        const auto first = static_cast<uint32_t>(c * mesh.vertices.size());
        for (const MeshVertex& v : mesh.vertices) {
            const Vec3 p = Vec3(model * glm::vec4(v.position, 1));
            const Vec3 n = glm::normalize(turn * v.normal);
            out.vertices.insert(out.vertices.end(),
                                {p.x, p.y, p.z, n.x, n.y, n.z, v.position.x, v.position.z, across.x, across.y});
            // Floats 16 to 24 of the record: these 9 after the 10 above make 19.
            out.vertices.insert(out.vertices.end(), copy + 16, copy + kInstanceFloats);
        }
        for (uint32_t i : mesh.indices) out.indices.push_back(first + i);
    }
    return out;
}

}  // namespace engine
