/*
 * Picks random places on the ground plane of a zone and gathers the follow points under a
 * container. Both rely on OnCreate, which looks up the zone and fills the list once, so points
 * added later are not seen.
 */
#include "game/spawners/zombie_spawn_area.h"

#include "engine/core/random.h"
#include "foundation/authoring/zone_gizmo.h"
#include "game/slots/follow_point.h"

namespace game {

ENGINE_REGISTER(ZombieSpawnArea)

void ZombieSpawnArea::Validate() const {
    Require(GetComponent<foundation::ZoneGizmo>(), "a spawn area needs a ZoneGizmo beside it");
    Require(_zombiesPathPointsContainer, "_zombiesPathPointsContainer must be set");
}

Vector3 ZombieSpawnArea::GetRandomPoint() const {
    const bool isBox = _zone->Type() == foundation::ZoneGizmo::ZoneType::Cube;
    // Any type but Cube counts as round. With a radius of 10, a draw of (0.5, 0.8, 0.1) gives (5,
    // 8, 1), of which the 8 is dropped below.
    const Vector3 offset = isBox ? RandomOffsetInBox(_zone->Size()) : Random::InsideUnitSphere() * _zone->Radius();
    return GetTransform().Position() + Vector3(offset.x, 0, offset.z);
}

void ZombieSpawnArea::OnCreate() {
    _zone = GetComponent<foundation::ZoneGizmo>();
    _followPoints = _zombiesPathPointsContainer->GetObject().GetComponentsInChildren<FollowPoint>();
}

} // namespace game
