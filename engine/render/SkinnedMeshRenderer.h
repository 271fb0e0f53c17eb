#pragma once
// Draws a model on its object: a skinned character in the pose its SkeletalAnimator (or
// game code, or IK) leaves, or a static model. Parts are recoloured or hidden by material
// name, and static models (a bat, say) can be held at a joint.
//
//   auto& body = object.AddComponent<SkinnedMeshRenderer>(LoadModelAsset("models/x.glb"));
//   body.SetMaterialColor("Shirt", Color::Hex(0x2050a0));
//   body.SetMaterialVisible("Cap", false);
//   body.Attach("Grip.R", LoadModelAsset("models/bat.glb"));
//   Vec3 head = body.JointWorldPosition("Head");
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/Skeleton.h"
#include "engine/core/Component.h"
#include "engine/render/Color.h"
#include "engine/render/Model.h"

namespace engine {

class World;
struct RenderFrame;

// How one material of a model is drawn: its own colour unless overridden, or not at all.
struct MaterialLook {
    std::optional<Color> color;
    bool visible = true;
};
using MaterialLooks = std::map<std::string, MaterialLook, std::less<>>;

class SkinnedMeshRenderer : public Component {
public:
    SkinnedMeshRenderer() = default;
    explicit SkinnedMeshRenderer(std::shared_ptr<const Model> model) { SetModel(std::move(model)); }

    // Puts the character in its rest pose.
    void SetModel(std::shared_ptr<const Model> model);
    const std::shared_ptr<const Model>& model() const { return model_; }
    // Empty for a static model.
    const Skeleton& skeleton() const;

    // The pose drawn; model matrices are current after Update (the animator and the IK
    // helpers call it).
    SkeletonPose& pose() { return pose_; }
    const SkeletonPose& pose() const { return pose_; }

    void SetMaterialColor(std::string_view material, Color color) { looks_[std::string(material)].color = color; }
    void SetMaterialVisible(std::string_view material, bool visible) {
        looks_[std::string(material)].visible = visible;
    }
    void ClearMaterialLooks() { looks_.clear(); }
    const MaterialLooks& materialLooks() const { return looks_; }

    // A static model carried by a joint, `offset` in the joint's frame.
    struct Attachment {
        int joint = -1;
        std::shared_ptr<const Model> model;
        Mat4 offset{1};
        MaterialLooks looks;
        bool visible = true;
    };
    // Index of the new attachment; -1 (and an error line) when there is no such joint.
    int Attach(std::string_view joint, std::shared_ptr<const Model> model, const Mat4& offset = Mat4(1));
    Attachment& attachment(int index) { return attachments_.at(static_cast<size_t>(index)); }
    const std::vector<Attachment>& attachments() const { return attachments_; }
    void DetachAll() { attachments_.clear(); }
    // The attachment's frame in world space (the bat's handle top, its face toward its +z).
    Mat4 AttachmentWorldMatrix(int index) const;

    int FindJoint(std::string_view name) const { return skeleton().Find(name); }
    // A joint's frame in world space; the object's own when there is no such joint.
    Mat4 JointWorldMatrix(int joint) const;
    Mat4 JointWorldMatrix(std::string_view name) const { return JointWorldMatrix(FindJoint(name)); }
    Vec3 JointWorldPosition(std::string_view name) const { return Vec3(JointWorldMatrix(name)[3]); }
    // World points to and from the character's model space (where the pose and IK work).
    Vec3 WorldToModel(const Vec3& world) const;
    Vec3 ModelToWorld(const Vec3& model) const;

    bool visible = true;
    bool lit = true;

private:
    std::shared_ptr<const Model> model_;
    SkeletonPose pose_;
    MaterialLooks looks_;
    std::vector<Attachment> attachments_;
};

// Adds the draws of every enabled, visible SkinnedMeshRenderer in `world` to `frame`.
void GatherSkinnedDraws(const World& world, RenderFrame& frame);

}  // namespace engine
