#pragma once
// Many copies of one built-in mesh drawn in a single call, each with its own transform and
// colours: the seats of a stand, the boards round a field, a crowd. The copies move together
// in the vertex shader (a bob, a lift, a sway, arms raised), each at its own phase, so a big
// crowd comes alive without its buffer being touched.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Color.h"
#include "engine/render/PrimitiveMesh.h"

namespace engine {

struct MeshInstance {
    Mat4 model{1};    // relative to the object's transform
    Color color;      // the body
    Color accent;     // Figure look only: the head
    float phase = 0;  // 0..1: where in the motion's cycle this copy is
    int pose = 0;     // Figure look only: 0 arms down, 1 arms up, 2 hands together
    int detail = 0;   // drawn only when the quality preset's detail reaches this
};

// How every copy moves now, in metres (or 0..1 for arms); the GPU adds each copy's phase.
struct InstanceMotion {
    float bob = 0;          // up and down, half of it each way
    float rate = 1;         // cycles a second of the bob and the sway
    float lift = 0;         // straight up, the same for every copy (standing up)
    float sway = 0;         // side to side
    float armsUp = 0;       // Figure look: the share of copies (0..1) with their arms up
    float handsOnHead = 0;  // Figure look: the share with their hands on their heads
    friend bool operator==(const InstanceMotion&, const InstanceMotion&) = default;
};

enum class InstanceLook {
    Solid,  // the mesh, lit, in its colour
    // A Plane stood up (its z up, facing -z) becomes a person seen above the seat in front:
    // head, body and arms, the quad 0.58 of the person's height tall and 0.6 of it wide.
    Figure,
};

class InstancedMesh : public Component {
public:
    InstancedMesh() = default;
    explicit InstancedMesh(PrimitiveType meshType, InstanceLook meshLook = InstanceLook::Solid)
        : mesh(meshType), look(meshLook) {}

    PrimitiveType mesh = PrimitiveType::Box;
    InstanceLook look = InstanceLook::Solid;
    bool lit = true;
    bool coarse = true;  // the round meshes' fewer facets: copies are small on screen
    InstanceMotion motion;

    // Replaces every copy; the renderer uploads them again once.
    void SetInstances(std::vector<MeshInstance> instances);
    // The same copies as another batch (one crowd for stands that are shown one at a time);
    // the renderer keeps one buffer for them.
    void SetInstances(std::shared_ptr<const std::vector<MeshInstance>> shared) { instances_ = std::move(shared); }
    const std::shared_ptr<const std::vector<MeshInstance>>& instances() const { return instances_; }
    size_t count() const { return instances_ ? instances_->size() : 0; }

private:
    std::shared_ptr<const std::vector<MeshInstance>> instances_;
};

// The per-copy vertex attributes, kInstanceFloats a copy: the world transform (16, column by
// column), the colour (4), the accent's rgb and the phase (4), the pose (1). Only the copies
// drawn at `detail`, in order, each placed under `parent`.
inline constexpr int kInstanceFloats = 25;
std::vector<float> PackInstances(const std::vector<MeshInstance>& instances, const Mat4& parent, int detail);

// The copies written out one after another for a renderer that draws many small copies slowly
// (a software one runs each copy through its whole pipeline): every vertex of every copy in the
// world, kBakedVertexFloats each: its position and unit normal (3 each), the mesh's own x-z and
// the copy's unit across in the world's x-z (2 each), the copy's colour, accent and phase (4
// each) and pose (1); and the indices of all copies.
inline constexpr int kBakedVertexFloats = 19;
struct BakedInstances {
    std::vector<float> vertices;
    std::vector<uint32_t> indices;
};
BakedInstances BakeInstances(const MeshData& mesh, const std::vector<float>& packed);

}  // namespace engine
