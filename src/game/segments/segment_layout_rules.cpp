/*
 * Checks a segment's layout by measuring from chosen spots to its colliders. Layout gathers the
 * colliders once; RequireSceneryStopsShots then goes through them, and RequireStandable tests the
 * zombie places, spawn areas and follow points of each checkpoint. Only colliders under the
 * segment count, so a floor that belongs to a neighbour does not help.
 */
#include "game/segments/segment_layout_rules.h"

#include "engine/physics/collider.h"
#include "game/checkpoints/checkpoint.h"
#include "game/segments/level_segment.h"
#include "game/segments/level_segment_graph.h"
#include "game/slots/follow_point.h"
#include "game/spawners/zombie_place.h"
#include "game/spawners/zombie_spawn_area.h"
#include "player/damage/damageable.h"

namespace game {
namespace {

// The distance to a collider on the Ground layer, in any direction and not just straight down.
constexpr float FARTHEST_FLOOR = 0.3f;
// Walls are looked for within 0.25 of a point 0.5 above the spot. That ball spans heights 0.25 to
// 0.75, so a lower step does not count as a wall.
constexpr Vector3 KNEE{0, 0.5f, 0};
constexpr float BODY_RADIUS = 0.25f;

class Layout {
public:
    Layout(const LevelSegment& segment, const LevelSegmentGraph& graph)
        : _graph(graph), _colliders(segment.GetComponentsInChildren<Collider>()) {}

    void RequireStandable(const Component& spot) const {
        const Vector3 point = spot.GetTransform().Position();
        const std::string name =
            fmt::format("{} at ({:.1f}, {:.1f}, {:.1f})", spot.GetObject().Path(), point.x, point.y, point.z);
        Require(_graph.Covers(point), name + " is outside the graph");
        Require(IsNear("Ground", point, FARTHEST_FLOOR), name + " has no floor under it");
        Require(!IsNear("Surfaces", point + KNEE, BODY_RADIUS), name + " is inside a wall");
    }

    void RequireSceneryStopsShots() const {
        const LayerMask scenery = LayerMask::Of({"Surfaces", "Ground"});
        for (const Collider* collider : _colliders) {
            const GameObject& object = collider->GetObject();
            // Objects on other layers pass at once; on these two the IDamageable is looked for on
            // the collider's own object.
            Require(!scenery.Contains(object.GetLayer()) || collider->GetComponent<player::IDamageable>(),
                    object.Path() + " has no SurfaceDamageable, so shots would pass through it");
        }
    }

private:
    bool IsNear(std::string_view layerName, Vector3 point, float distance) const {
        const int layer = Layers::Index(layerName);
        return std::ranges::any_of(_colliders, [&](const Collider* collider) {
            return collider->GetObject().GetLayer() == layer &&
                   Math::Distance(collider->ClosestPoint(point), point) < distance;
        });
    }

    const LevelSegmentGraph& _graph;
    std::vector<Ref<Collider>> _colliders;
};

} // namespace

void ValidateSegmentLayout(const LevelSegment& segment, const LevelSegmentGraph& graph) {
    const Layout layout(segment, graph);
    layout.RequireSceneryStopsShots();
    for (const Checkpoint* checkpoint : segment.GetComponentsInChildren<Checkpoint>()) {
        for (const auto& place : checkpoint->GetComponentsInChildren<ZombiePlace>()) layout.RequireStandable(*place);
        for (const auto& area : checkpoint->GetComponentsInChildren<ZombieSpawnArea>()) layout.RequireStandable(*area);
        // The checkpoint's FirePlayerPosition is left out, recognised by its address.
        for (const auto& point : checkpoint->GetComponentsInChildren<FollowPoint>()) {
            // The player may stand on a perch.
            if (point != &checkpoint->FirePlayerPosition()) layout.RequireStandable(*point);
        }
    }
}

} // namespace game
