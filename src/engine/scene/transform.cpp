/*
 * Keeps world poses as a cache over local ones. Setting a world value converts it into the
 * parent's space and stores it as local, which marks the transform and its descendants stale; the
 * next world read recomputes the cache, refreshing stale ancestors on the way. Re-parenting moves
 * a transform between sibling lists and can solve for the local values that preserve its world
 * pose.
 */
#include "engine/scene/transform.h"

#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

// Under a parent scale of 0 no local scale can restore the world one, so it is passed through
// undivided, avoiding infinity or NaN.
float DivideScale(float scale, float parentScale) { return parentScale == 0 ? scale : scale / parentScale; }

Transform* FindNearest(const Transform& from, std::string_view name) {
    std::vector<Transform*> queue = from.Children();
    for (size_t index = 0; index < queue.size(); ++index) {
        Transform* candidate = queue[index];
        if (candidate->GetObject().Name() == name) return candidate;
        queue.insert(queue.end(), candidate->Children().begin(), candidate->Children().end());
    }
    return nullptr;
}

} // namespace

// Projects each matrix column onto its rotated axis, which keeps the sign: a root scaled by -2
// reports -2, where the column's length would be 2.
Vector3 Transform::WorldScale() const {
    const Matrix4& matrix = LocalToWorld();
    return {Math::Dot(Vector3(matrix[0]), Right()), Math::Dot(Vector3(matrix[1]), Up()),
            Math::Dot(Vector3(matrix[2]), Forward())};
}

void Transform::SetPosition(Vector3 position) {
    SetLocalPosition(_parent ? _parent->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(Quaternion rotation) {
    SetLocalRotation(Math::Normalized(_parent ? Math::Inverse(_parent->Rotation()) * rotation : rotation));
}

void Transform::SetPose(Vector3 position, Quaternion rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsChildOf(ancestor));
}

void Transform::SetParent(Transform* parent, EKeep keep) {
    if (parent == _parent) return;
    if (parent && parent->IsChildOf(*this)) {
        throw std::logic_error(fmt::format("\"{}\" cannot become its own descendant", _object.Name()));
    }
    const Pose pose{Position(), Rotation()};
    const Vector3 scale = WorldScale();

    // Siblings() follows _parent, so this erases from the old list and the push after the
    // assignment reaches the new one.
    std::erase(Siblings(), this);
    _parent = parent;
    _kept = keep;
    Siblings().push_back(this);
    Invalidate();

    if (keep == EKeep::WorldPose) {
        SetPose(pose.position, pose.rotation);
        const Vector3 outer = parent ? parent->WorldScale() : Math::One;
        // A world scale of 2 under a parent of 4 becomes a local 0.5.
        SetLocalScale({DivideScale(scale.x, outer.x), DivideScale(scale.y, outer.y), DivideScale(scale.z, outer.z)});
    }
    _object.OnReparented();
}

// The index counts places after removal: in A, B, C, moving A to 1 gives B, A, C.
void Transform::SetSiblingIndex(int index) {
    std::vector<Transform*>& siblings = Siblings();
    std::erase(siblings, this);
    siblings.insert(siblings.begin() + std::clamp<ptrdiff_t>(index, 0, std::ssize(siblings)), this);
}

void Transform::SetAsLastSibling() { SetSiblingIndex(static_cast<int>(Siblings().size())); }

// Commits to the nearest match for each name: if that "Arm" has no "Hand", the result is null even
// when another "Arm" has one.
Ref<Transform> Transform::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    Transform* found = FindNearest(*this, path.substr(0, slash));
    return found && slash != path.npos ? found->Find(path.substr(slash + 1)) : Ref<Transform>(found);
}

void Transform::MarkStale() {
    _isStale = true;
    for (Transform* child : _children) child->Invalidate();
    if (_isWatched) _object.NotifyMoved();
}

void Transform::Refresh() const {
    _isStale = false;
    _localToWorld = Math::TRS(_localPosition, _localRotation, _localScale);
    _rotation = _localRotation;
    if (!_parent) return;
    _localToWorld = _parent->LocalToWorld() * _localToWorld;
    // Reading the parent's _rotation directly relies on the LocalToWorld() call above having
    // refreshed it.
    _rotation = _parent->_rotation * _localRotation;
}

std::vector<Transform*>& Transform::Siblings() const {
    return _parent ? _parent->_children : _object.GetScene()._roots;
}

} // namespace engine
