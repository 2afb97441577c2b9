/*
 * Picks where a character should walk: the point itself, or a random spot in the ZoneGizmo beside
 * it. The zone is looked up on first use and then kept.
 */
#include "game/slots/follow_point.h"

#include "engine/core/random.h"
#include "foundation/authoring/zone_gizmo.h"

namespace game {

ENGINE_REGISTER(FollowPoint)

Vector3 RandomOffsetInBox(Vector3 size) {
    // A size of (4, 3, 2) gives x from -2 to 2 and z from -1 to 1; the height is not used.
    return {Random::Range(-size.x / 2, size.x / 2), 0, Random::Range(-size.z / 2, size.z / 2)};
}

Vector3 FollowPoint::GetPointPosition() const {
    if (!_randomizeByGizmos) return Position();
    CheckZoneGizmos(false);
    return _zone ? Position() + GetLocalRandomPint() : Position();
}

void FollowPoint::CheckZoneGizmos(bool force) const {
    if (force || !_zone) _zone = GetComponent<foundation::ZoneGizmo>();
}

Vector3 FollowPoint::GetLocalRandomPint() const {
    if (_zone->Type() == foundation::ZoneGizmo::ZoneType::Cube) return RandomOffsetInBox(_zone->Size());
    const Vector2 offset = Random::InsideUnitCircle() * _zone->Radius();
    return {offset.x, 0, offset.y};
}

} // namespace game
