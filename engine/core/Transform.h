#pragma once
// Position, rotation and scale of a scene object, relative to its parent.
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class GameObject;

class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(&owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return *owner_; }

    // Local values (relative to the parent).
    const Vec3& localPosition() const { return localPosition_; }
    const Quat& localRotation() const { return localRotation_; }
    const Vec3& localScale() const { return localScale_; }
    Vec3 localEulerAngles() const { return EulerAngles(localRotation_); }
    void SetLocalPosition(const Vec3& p) {
        localPosition_ = p;
        Invalidate();
    }
    void SetLocalRotation(const Quat& q) {
        localRotation_ = glm::normalize(q);
        Invalidate();
    }
    void SetLocalEulerAngles(const Vec3& degrees) {
        localRotation_ = Euler(degrees);
        Invalidate();
    }
    void SetLocalScale(const Vec3& s) {
        localScale_ = s;
        Invalidate();
    }

    // World values.
    Vec3 position() const;
    Quat rotation() const;
    Vec3 eulerAngles() const { return EulerAngles(rotation()); }
    Vec3 lossyScale() const;
    void SetPosition(const Vec3& p);
    void SetRotation(const Quat& q);
    void SetEulerAngles(const Vec3& degrees) { SetRotation(Euler(degrees)); }
    void SetPositionAndRotation(const Vec3& p, const Quat& q);

    Vec3 forward() const { return rotation() * axis::Forward; }
    Vec3 right() const { return rotation() * axis::Right; }
    Vec3 up() const { return rotation() * axis::Up; }

    void Translate(const Vec3& delta, bool worldSpace = false);
    void Rotate(const Vec3& eulerDegrees, bool worldSpace = false);
    void LookAt(const Vec3& worldTarget, const Vec3& up = axis::Up);

    Mat4 localToWorldMatrix() const;
    Vec3 TransformPoint(const Vec3& local) const;
    Vec3 InverseTransformPoint(const Vec3& world) const;
    Vec3 TransformDirection(const Vec3& local) const { return rotation() * local; }
    Vec3 InverseTransformDirection(const Vec3& world) const { return glm::inverse(rotation()) * world; }

    // Goes up whenever this transform's world values may have changed since they were last
    // read, so a reader that keeps a copy can tell whether it still holds.
    uint64_t worldChanges() const { return worldChanges_; }

    // Hierarchy.
    Transform* parent() const { return parent_; }
    // With worldPositionStays the object keeps its place in the world; otherwise it keeps its local values.
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform& GetChild(int index) const { return *children_.at(static_cast<size_t>(index)); }
    const std::vector<Transform*>& children() const { return children_; }
    // Direct child by name, or a path of names separated by '/'.
    Transform* Find(std::string_view path) const;
    Transform& root();
    bool IsChildOf(const Transform& other) const;
    int GetSiblingIndex() const;
    void SetAsLastSibling();
    void SetAsFirstSibling();

private:
    friend class World;
    // World values are kept until a local value here or above changes. A stale transform
    // has only stale ones below it, so marking stops at the first one already stale.
    void Invalidate() {
        if (stale_) return;
        stale_ = true;
        ++worldChanges_;
        for (Transform* child : children_) child->Invalidate();
    }
    void Refresh() const;
    // After parent_ changes: everything from here down is stale.
    void ParentChanged() {
        stale_ = false;
        Invalidate();
    }

    GameObject* owner_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Vec3 localPosition_{0};
    Quat localRotation_{1, 0, 0, 0};
    Vec3 localScale_{1};
    mutable bool stale_ = true;
    uint64_t worldChanges_ = 0;
    mutable Mat4 world_{1};
    mutable Quat worldRotation_{1, 0, 0, 0};
    mutable Vec3 worldScale_{1};
};

}  // namespace engine
