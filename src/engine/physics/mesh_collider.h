#pragma once

#include "engine/physics/collider.h"

#include <vector>

namespace engine {

/// The triangles of the mesh drawn on its object, for small meshes. On a dynamic body it collides as their hull.
class MeshCollider : public Collider {
public:
    /// In the object's own space.
    void SetTriangles(std::vector<Triangle> triangles);

    /// Always on the surface.
    Vector3 ClosestPoint(Vector3 point) const override;
    std::optional<SweepHit> Cast(const Sweep& sweep) const override;

private:
    void OnCreate() override;
    RoundedBox Measure(Vector3 scale) const override;
    std::unique_ptr<btCollisionShape> CreateShape(const RoundedBox& shape, bool isDynamic) const override;

    /// Calls `visit(Triangle)` for each triangle, scaled as in the world and relative to the pose of Shape().
    template <class Visitor>
    void ForEachTriangle(Visitor visit) const;

    std::vector<Triangle> _triangles;
    Bounds _bounds;

    ENGINE_COMPONENT(MeshCollider, (Collider), ())
};

} // namespace engine
