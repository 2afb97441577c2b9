#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace engine {

class GameObject;

/// What re-parenting leaves unchanged.
enum class EKeep { WorldPose, LocalPose };

/// An object's pose and its place in the hierarchy.
class Transform final : public Object {
public:
    GameObject& GetObject() const { return _object; }

    Vector3 LocalPosition() const { return _localPosition; }
    Quaternion LocalRotation() const { return _localRotation; }
    Vector3 LocalEulerAngles() const { return Math::EulerAngles(_localRotation); }
    Vector3 LocalScale() const { return _localScale; }
    void SetLocalPosition(Vector3 position) { SetLocalPose(position, _localRotation); }
    void SetLocalRotation(Quaternion rotation) { SetLocalPose(_localPosition, rotation); }
    void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(Math::Euler(degrees)); }
    void SetLocalPose(Vector3 position, Quaternion rotation) {
        _localPosition = position;
        _localRotation = rotation;
        Invalidate();
    }
    void SetLocalScale(Vector3 scale) {
        _localScale = scale;
        Invalidate();
    }

    Vector3 Position() const { return Vector3(LocalToWorld()[3]); }
    Quaternion Rotation() const {
        if (_isStale) Refresh();
        return _rotation;
    }
    Vector3 EulerAngles() const { return Math::EulerAngles(Rotation()); }
    Vector3 WorldScale() const;
    Vector3 Forward() const { return Rotation() * Math::Forward; }
    Vector3 Right() const { return Rotation() * Math::Right; }
    Vector3 Up() const { return Rotation() * Math::Up; }
    void SetPosition(Vector3 position);
    void SetRotation(Quaternion rotation);
    void SetEulerAngles(Vector3 degrees) { SetRotation(Math::Euler(degrees)); }
    void SetPose(Vector3 position, Quaternion rotation);
    void SetForward(Vector3 direction) { SetRotation(Math::LookRotation(direction)); }
    void LookAt(Vector3 point, Vector3 up = Math::Up) { SetRotation(Math::LookRotation(point - Position(), up)); }
    /// About its own axes.
    void Rotate(Vector3 degrees) { SetLocalRotation(Math::Normalized(_localRotation * Math::Euler(degrees))); }

    const Matrix4& LocalToWorld() const {
        if (_isStale) Refresh();
        return _localToWorld;
    }
    Matrix4 WorldToLocal() const { return Math::Inverse(LocalToWorld()); }
    Vector3 TransformPoint(Vector3 point) const { return Math::MultiplyPoint(LocalToWorld(), point); }
    Vector3 TransformVector(Vector3 vector) const { return Math::MultiplyVector(LocalToWorld(), vector); }
    Vector3 TransformDirection(Vector3 direction) const { return Rotation() * direction; }
    Vector3 InverseTransformPoint(Vector3 point) const { return Math::MultiplyPoint(WorldToLocal(), point); }
    Vector3 InverseTransformVector(Vector3 vector) const { return Math::MultiplyVector(WorldToLocal(), vector); }
    Vector3 InverseTransformDirection(Vector3 direction) const { return Math::Inverse(Rotation()) * direction; }

    Transform* Parent() const { return _parent; }
    /// Copy the list before re-parenting what is in it.
    const std::vector<Transform*>& Children() const { return _children; }
    /// Also true of itself.
    bool IsChildOf(const Transform& ancestor) const;
    /// Null makes it a root of its scene.
    void SetParent(Transform* parent, EKeep keep = EKeep::WorldPose);
    /// By the latest re-parenting.
    EKeep Kept() const { return _kept; }
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    /// The nearest descendant of that name. In "Arm/Hand", each name is looked for below the one before.
    Ref<Transform> Find(std::string_view path) const;

    /// Asks for OnMoved on the object's components: once whenever the world pose changes after it was last read.
    void WatchMoves() { _isWatched = true; }

private:
    friend class GameObject;
    friend class World;

    explicit Transform(GameObject& object) : _object(object) {}

    void Invalidate() {
        if (!_isStale) MarkStale();
    }
    void MarkStale();
    void Refresh() const;
    std::vector<Transform*>& Siblings() const;

    GameObject& _object;
    Transform* _parent = nullptr;
    std::vector<Transform*> _children;
    Vector3 _localPosition = Math::Zero;
    Quaternion _localRotation = Math::Identity;
    Vector3 _localScale = Math::One;
    // A stale transform has only stale descendants.
    mutable bool _isStale = true;
    bool _isWatched = false;
    EKeep _kept = EKeep::LocalPose;
    mutable Quaternion _rotation;
    mutable Matrix4 _localToWorld;
};

} // namespace engine
