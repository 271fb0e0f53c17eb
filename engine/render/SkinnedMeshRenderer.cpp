/*
 * Turns posed characters and the models attached to their joints into SkinnedDraws, then picks
 * those the camera may see. GatherSkinnedDraws lets each renderer pose itself, works out its bone
 * palette once and adds a draw with a world-space bounding sphere for each mesh that has parts to
 * show. Attachments and unposed meshes go through AddStatic with an empty palette.
 * VisibleSkinnedDraws later tests those spheres against the view and chooses the coarse meshes.
 */
#include "engine/render/SkinnedMeshRenderer.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/CameraMath.h"
#include "engine/render/RenderFrame.h"

namespace engine {
namespace {

// Gives skeleton() something to refer to when there is no model, since it returns a reference.
const Skeleton kNoSkeleton;

// The parts of `mesh` drawn under `looks`, in their colours.
std::vector<SkinnedDrawPart> Parts(const ModelMesh& mesh, const MaterialLooks& looks) {
    std::vector<SkinnedDrawPart> parts;
    for (uint32_t i = 0; i < mesh.primitives.size(); ++i) {
        const ModelPrimitive& p = mesh.primitives[i];
        Color color = p.baseColor;
        // A material without a look keeps its base colour. A look's colour replaces it whole,
        // alpha included, so alpha 0 there hides the part at the test below.
        if (const auto it = looks.find(p.material); it != looks.end()) {
            if (!it->second.visible) continue;
            if (it->second.color) color = *it->second.color;
        }
        if (color.a <= 0 || p.indexCount == 0) continue;
        // Keeps the index within the mesh, as the list closes up over hidden parts: with primitive
        // 1 of three hidden, the parts hold 0 and 2.
        parts.push_back({i, p.firstIndex, p.indexCount, color});
    }
    return parts;
}

// Takes the largest of the three axis lengths, so a bounding sphere scaled by it still covers a
// mesh stretched along one axis.
float MaxScale(const Mat4& m) {
    return std::max({glm::length(Vec3(m[0])), glm::length(Vec3(m[1])), glm::length(Vec3(m[2]))});
}

// A mesh drawn as it stands at `world`, with one bone.
void AddStatic(const std::shared_ptr<const Model>& model, size_t m, const Mat4& world, const MaterialLooks& looks,
               bool lit, RenderFrame& frame) {
    const ModelMesh& mesh = model->meshes[m];
    SkinnedDraw d{model, m, world, {}, Parts(mesh, looks)};
    if (d.parts.empty()) return;
    d.centre = Vec3(world * glm::vec4(mesh.boundsCentre, 1));
    d.radius = mesh.boundsRadius * MaxScale(world);
    d.lit = lit;
    frame.skinned.push_back(std::move(d));
}

}  // namespace

void SkinnedMeshRenderer::SetModel(std::shared_ptr<const Model> model) {
    model_ = std::move(model);
    // A new model starts with a fresh pose. Attachments keep the joint numbers found when they
    // were attached, so set the model before attaching.
    pose_ = model_ ? SkeletonPose(model_->skeleton) : SkeletonPose();
}

const Skeleton& SkinnedMeshRenderer::skeleton() const { return model_ ? model_->skeleton : kNoSkeleton; }

int SkinnedMeshRenderer::Attach(std::string_view joint, std::shared_ptr<const Model> model, const Mat4& offset) {
    const int j = FindJoint(joint);
    if (j < 0 || !model) {
        log::Error("Cannot attach to '" + std::string(joint) + "' on '" + gameObject().name() + "'");
        return -1;
    }
    attachments_.push_back({j, std::move(model), offset, {}, true});
    // This is the place in attachments_ that AttachmentWorldMatrix takes. The -1 of a failed
    // attach must not be passed there, as at() throws on it.
    return static_cast<int>(attachments_.size()) - 1;
}

Mat4 SkinnedMeshRenderer::JointWorldMatrix(int joint) const {
    const Mat4 object = transform().localToWorldMatrix();
    // A joint out of range, such as the -1 of a failed lookup, gets the object's own matrix.
    if (joint < 0 || static_cast<size_t>(joint) >= pose_.size()) return object;
    return object * pose_.model(joint);
}

Mat4 SkinnedMeshRenderer::AttachmentWorldMatrix(int index) const {
    const Attachment& a = attachments_.at(static_cast<size_t>(index));
    // Reads right to left: the offset places the model in the joint's space, then the joint
    // carries it into the world.
    return JointWorldMatrix(a.joint) * a.offset;
}

Vec3 SkinnedMeshRenderer::WorldToModel(const Vec3& world) const {
    // The fourth component of 1 makes this a point, so translation counts. The matrix must be
    // invertible, which a zero scale on an axis prevents.
    return Vec3(glm::inverse(transform().localToWorldMatrix()) * glm::vec4(world, 1));
}

Vec3 SkinnedMeshRenderer::ModelToWorld(const Vec3& model) const {
    return Vec3(transform().localToWorldMatrix() * glm::vec4(model, 1));
}

void GatherSkinnedDraws(const World& world, RenderFrame& frame) {
    std::vector<Mat4> skinning;
    for (const SkinnedMeshRenderer* r : world.FindObjectsOfType<SkinnedMeshRenderer>()) {
        if (!r->enabled() || !r->visible || !r->model()) continue;
        // Runs before the transform and pose are read below, so its changes show in this same
        // frame. It also runs for renderers out of view, since culling comes later.
        if (r->poseOnDraw) r->poseOnDraw(const_cast<SkinnedMeshRenderer&>(*r));
        const Mat4 object = r->transform().localToWorldMatrix();
        const Model& model = *r->model();
        const SkeletonPose& pose = r->pose();
        // A pose whose joint count differs from the skeleton's is not used; the meshes are then
        // drawn unposed.
        const bool posed = model.skinned() && pose.size() == model.skeleton.size();
        if (posed) pose.SkinningMatrices(model.skeleton, skinning);
        // A posed character is bounded by its joints, widened by how far its skin reaches.
        Vec3 lo(0), hi(0);
        if (posed) {
            // Starts from joint 0 rather than the origin, which would stretch the box of a pose
            // that lies away from it.
            lo = hi = pose.ModelPosition(0);
            for (size_t j = 1; j < pose.size(); ++j) {
                lo = glm::min(lo, pose.ModelPosition(static_cast<int>(j)));
                hi = glm::max(hi, pose.ModelPosition(static_cast<int>(j)));
            }
        }
        for (size_t m = 0; m < model.meshes.size(); ++m) {
            const ModelMesh& mesh = model.meshes[m];
            if (!mesh.skinned || !posed) {
                AddStatic(r->model(), m, object, r->materialLooks(), r->lit, frame);
                continue;
            }
            SkinnedDraw d{r->model(), m, object, skinning, Parts(mesh, r->materialLooks())};
            if (d.parts.empty()) continue;
            const float scale = MaxScale(object);
            d.centre = Vec3(object * glm::vec4((lo + hi) * 0.5f, 1));
            // Half the box's diagonal plus the reach, scaled to the world: a 2 m diagonal, a reach
            // of 0.3 m and scale 2 give (1 + 0.3) * 2 = 2.6 m.
            d.radius = (glm::distance(lo, hi) * 0.5f + mesh.jointReach) * scale;
            d.lit = r->lit;
            frame.skinned.push_back(std::move(d));
        }
        for (size_t a = 0; a < r->attachments().size(); ++a) {
            const auto& att = r->attachments()[a];
            // Attachments have their own visibility and looks but take the owner's lit flag, and
            // an invisible owner never gets this far.
            if (!att.visible || !att.model) continue;
            for (size_t m = 0; m < att.model->meshes.size(); ++m)
                AddStatic(att.model, m, r->AttachmentWorldMatrix(static_cast<int>(a)), att.looks, r->lit, frame);
        }
    }
}

std::vector<SkinnedDrawEntry> VisibleSkinnedDraws(const RenderFrame& frame, int pixelHeight) {
    const Mat4 viewProjection = frame.projection * frame.view;
    glm::vec4 planes[6];
    FrustumPlanes(viewProjection, planes);
    // Pixels per metre of radius at one metre away.
    const float pixelsPerRadian = frame.projection[1][1] * static_cast<float>(pixelHeight) * 0.5f;
    std::vector<SkinnedDrawEntry> visible;
    for (size_t i = 0; i < frame.skinned.size(); ++i) {
        const SkinnedDraw& d = frame.skinned[i];
        bool outside = false;
        for (const glm::vec4& p : planes)
            if (glm::dot(Vec3(p), d.centre) + p.w < -d.radius) outside = true;
        if (outside) continue;
        const float distance = glm::distance(d.centre, frame.cameraPosition);
        // A draw with no model or a mesh index out of range counts as having no coarse mesh, so
        // neither is read.
        const bool hasCoarse = d.model && d.mesh < d.model->meshes.size() && d.model->meshes[d.mesh].Coarse();
        // At 1000 pixels per radian, a 1 m radius 20 m away covers 50 pixels, under 56, and is
        // coarse; at 10 m it covers 100 and is drawn in full.
        visible.push_back(
            {i, hasCoarse && distance > d.radius && d.radius / distance * pixelsPerRadian < kCoarseModelPixels});
    }
    return visible;
}

}  // namespace engine
