/*
 * Places an object relative to its parent and derives its world pose from that. The local
 * position, rotation and scale are the real state; the world matrix, rotation and scale are caches
 * that Refresh rebuilds on demand. Setters given world values convert them into the parent's
 * space, store the local result and invalidate the caches.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {

void Transform::Refresh() const {
    // A fresh cache is trusted without asking the parent, so a change to any ancestor has to mark
    // its descendants stale as well.
    if (!stale_) return;
    // Applied right to left: scale, then rotate, then move.
    const Mat4 local = glm::translate(Mat4(1.0f), localPosition_) * glm::mat4_cast(localRotation_) *
                       glm::scale(Mat4(1.0f), localScale_);
    if (parent_) {
        parent_->Refresh();
        world_ = parent_->world_ * local;
        worldRotation_ = parent_->worldRotation_ * localRotation_;
        // Multiplied axis by axis, ignoring rotation between the levels, so it is only approximate
        // under a rotated parent with uneven scale.
        worldScale_ = parent_->worldScale_ * localScale_;
    } else {
        world_ = local;
        worldRotation_ = localRotation_;
        worldScale_ = localScale_;
    }
    stale_ = false;
}

Vec3 Transform::position() const { return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_; }

Quat Transform::rotation() const {
    Refresh();
    return worldRotation_;
}

Vec3 Transform::lossyScale() const {
    Refresh();
    return worldScale_;
}

void Transform::SetPosition(const Vec3& p) {
    // Under an unrotated, unscaled parent at (10,0,0), the world point (12,0,0) is stored as
    // (2,0,0).
    localPosition_ = parent_ ? parent_->InverseTransformPoint(p) : p;
    Invalidate();
}

void Transform::SetRotation(const Quat& q) {
    // Undoes the parent's rotation first; normalizing keeps rounding errors from building up over
    // repeated turns.
    localRotation_ = glm::normalize(parent_ ? glm::inverse(parent_->rotation()) * q : q);
    Invalidate();
}

void Transform::SetPositionAndRotation(const Vec3& p, const Quat& q) {
    SetPosition(p);
    SetRotation(q);
}

void Transform::Translate(const Vec3& delta, bool worldSpace) {
    // A local delta is turned by the rotation but not scaled, so its length stays in world units.
    SetPosition(position() + (worldSpace ? delta : rotation() * delta));
}

void Transform::Rotate(const Vec3& eulerDegrees, bool worldSpace) {
    // Multiplying on the left turns about the world's axes, on the right about the object's own.
    const Quat r = Euler(eulerDegrees);
    if (worldSpace)
        SetRotation(r * rotation());
    else
        SetLocalRotation(localRotation_ * r);
}

void Transform::LookAt(const Vec3& worldTarget, const Vec3& up) {
    const Vec3 d = worldTarget - position();
    // A target at this very position gives no direction, so the rotation is left as it is.
    if (glm::length(d) > 1e-6f) SetRotation(LookRotation(d, up));
}

Mat4 Transform::localToWorldMatrix() const {
    Refresh();
    return world_;
}

Vec3 Transform::TransformPoint(const Vec3& local) const { return Vec3(localToWorldMatrix() * glm::vec4(local, 1.0f)); }

Vec3 Transform::InverseTransformPoint(const Vec3& world) const {
    return Vec3(glm::inverse(localToWorldMatrix()) * glm::vec4(world, 1.0f));
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent_ || newParent == this) return;
    if (newParent && newParent->IsChildOf(*this)) return;  // would make a cycle
    // The world pose must be read before the link changes; afterwards it would be worked out from
    // the new parent.
    const Vec3 worldPos = position();
    const Quat worldRot = rotation();
    const Vec3 worldScale = lossyScale();
    if (parent_) std::erase(parent_->children_, this);
    parent_ = newParent;
    if (parent_) parent_->children_.push_back(this);
    ParentChanged();
    owner_->world().StructureChanged();
    if (worldPositionStays) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        // A world scale of 6 under a parent scaled by 2 becomes a local 3. An axis where the
        // parent's scale is 0 takes the world value, avoiding a division by zero.
        const Vec3 ps = parent_ ? parent_->lossyScale() : Vec3(1);
        SetLocalScale(Vec3(ps.x != 0 ? worldScale.x / ps.x : worldScale.x,
                           ps.y != 0 ? worldScale.y / ps.y : worldScale.y,
                           ps.z != 0 ? worldScale.z / ps.z : worldScale.z));
    }
    owner_->world().RefreshActive(*owner_);
}

Transform* Transform::Find(std::string_view path) const {
    // For "a/b" this looks for a direct child "a" and searches it for "b". If several children are
    // called "a", the next is tried when one has no "b".
    const size_t slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    for (Transform* child : children_) {
        if (child->gameObject().name() != first) continue;
        if (slash == std::string_view::npos) return child;
        if (Transform* t = child->Find(path.substr(slash + 1))) return t;
    }
    return nullptr;
}

Transform& Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return *t;
}

bool Transform::IsChildOf(const Transform& other) const {
    // Starts at this transform, so it counts as its own child; SetParent relies on the walk to
    // refuse cycles.
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &other) return true;
    return false;
}

int Transform::GetSiblingIndex() const {
    if (!parent_) return 0;
    auto it = std::find(parent_->children_.begin(), parent_->children_.end(), this);
    return static_cast<int>(it - parent_->children_.begin());
}

void Transform::SetAsLastSibling() {
    if (!parent_) return;
    std::erase(parent_->children_, this);
    parent_->children_.push_back(this);
}

void Transform::SetAsFirstSibling() {
    if (!parent_) return;
    // The others keep their order: moving c in [a, b, c] gives [c, a, b].
    std::erase(parent_->children_, this);
    parent_->children_.insert(parent_->children_.begin(), this);
}

}  // namespace engine
