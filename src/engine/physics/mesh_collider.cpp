/*
 * Collides and answers queries with the triangles of a mesh. They are stored in the object's
 * space, and ForEachTriangle() hands them out scaled and relative to the pose of Shape(). Queries
 * move their input into that space and the result back; as the scale is already in the triangles,
 * distances are the same in both. Bullet gets the triangles themselves for a body that is not
 * dynamic, and their hull for one that is.
 */
#include "engine/physics/mesh_collider.h"

#include "engine/engine.h"
#include "engine/physics/bullet_math.h"
#include "engine/physics/poses.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"

#include <btBulletCollisionCommon.h>
#include <glm/common.hpp>

namespace engine {
namespace {

// Bullet pads a hull by its margin, and its default of 0.04 would leave a visible gap round small
// meshes.
constexpr float HULL_MARGIN = 0.005f;

/// Bullet's triangle shape only borrows its triangles.
class OwningTriangleShape : public btBvhTriangleMeshShape {
public:
    // The base is initialised before `_mesh`, so it takes the pointer while `mesh` still owns the
    // triangles. Moving the owner does not move them.
    explicit OwningTriangleShape(std::unique_ptr<btTriangleMesh> mesh)
        : btBvhTriangleMeshShape(mesh.get(), true), _mesh(std::move(mesh)) {}

private:
    std::unique_ptr<btTriangleMesh> _mesh;
};

} // namespace

ENGINE_REGISTER(MeshCollider)

template <class Visitor>
void MeshCollider::ForEachTriangle(Visitor visit) const {
    const Vector3 scale = GetTransform().WorldScale();
    // Measure() puts the scaled bounds centre into the pose, so it is taken off here. With a
    // bounds centre at y = 1 and a scale of 2, a corner at 1.5 becomes 1, and the pose adds 2 to
    // give 3.
    const auto place = [&](Vector3 corner) { return (corner - _bounds.center) * scale; };
    for (const Triangle& triangle : _triangles)
        visit(Triangle{place(triangle.a), place(triangle.b), place(triangle.c)});
}

void MeshCollider::SetTriangles(std::vector<Triangle> triangles) {
    _triangles = std::move(triangles);
    // Starts at a real corner, since bounds begun at the origin would always include it.
    _bounds = {_triangles.empty() ? Math::Zero : _triangles.front().a};
    for (const Triangle& triangle : _triangles) {
        for (const Vector3& corner : {triangle.a, triangle.b, triangle.c}) _bounds.Encapsulate(corner);
    }
    Reregister();
}

void MeshCollider::OnCreate() {
    const MeshRenderer* renderer = GetObject().GetComponent<MeshRenderer>();
    if (!renderer || !renderer->SharedMesh()) return;
    const MeshData& data = renderer->SharedMesh()->Data();
    const auto corner = [&](std::size_t index) { return data.positions[data.indices[index]]; };
    std::vector<Triangle> triangles;
    // Indices left over after the last whole triangle are ignored. Adding to the index, not
    // subtracting from the size, keeps an empty list from wrapping round.
    for (std::size_t index = 0; index + 2 < data.indices.size(); index += 3) {
        triangles.push_back({corner(index), corner(index + 1), corner(index + 2)});
    }
    SetTriangles(std::move(triangles));
}

Vector3 MeshCollider::ClosestPoint(Vector3 point) const {
    const Pose pose = Shape().pose;
    const Vector3 local = Combine(Inverse(pose), {point}).position;
    Vector3 closest{0};
    // Without triangles nothing replaces `closest`, and the result is the position of the pose.
    float best = Math::Infinity;
    ForEachTriangle([&](const Triangle& triangle) {
        const Vector3 candidate = triangle.ClosestPoint(local);
        if (const float distance = Math::SqrLength(candidate - local); distance < best) {
            best = distance;
            closest = candidate;
        }
    });
    return Combine(pose, {closest}).position;
}

std::optional<SweepHit> MeshCollider::Cast(const Sweep& sweep) const {
    const Pose pose = Shape().pose;
    const Pose toLocal = Inverse(pose);
    Sweep local = sweep;
    local.ray = {Combine(toLocal, {sweep.ray.origin}).position, toLocal.rotation * sweep.ray.direction};
    std::optional<SweepHit> nearest;
    ForEachTriangle([&](const Triangle& triangle) {
        const auto hit = engine::Cast(local, triangle);
        if (!hit) return;
        nearest = {Combine(pose, {hit->point}).position, pose.rotation * hit->normal, hit->distance};
        // Shortening the sweep to each hit leaves only nearer triangles to find, which is why
        // `nearest` is overwritten without a comparison.
        local.distance = hit->distance;
    });
    return nearest;
}

RoundedBox MeshCollider::Measure(Vector3 scale) const {
    return {.pose = {_bounds.center * scale}, .extents = glm::abs(_bounds.extents * scale)};
}

std::unique_ptr<btCollisionShape> MeshCollider::CreateShape(const RoundedBox&, bool isDynamic) const {
    if (_triangles.empty()) return std::make_unique<btEmptyShape>();
    if (!isDynamic) {
        auto mesh = std::make_unique<btTriangleMesh>();
        ForEachTriangle([&](const Triangle& t) { mesh->addTriangle(ToBullet(t.a), ToBullet(t.b), ToBullet(t.c)); });
        return std::make_unique<OwningTriangleShape>(std::move(mesh));
    }
    auto hull = std::make_unique<btConvexHullShape>();
    ForEachTriangle([&](const Triangle& triangle) {
        // Passing false puts off the update of the hull's bounds, which recalcLocalAabb() does
        // once at the end, with the margin included.
        for (const Vector3& corner : {triangle.a, triangle.b, triangle.c}) hull->addPoint(ToBullet(corner), false);
    });
    hull->setMargin(HULL_MARGIN);
    hull->optimizeConvexHull();
    hull->recalcLocalAabb();
    return hull;
}

} // namespace engine
