/*
 * Each late update, turns the compass rose by the angle between the player's heading and the
 * world's north.
 */
#include "framework/gadgets/compass.h"

#include "framework/scenes/world_manager.h"

namespace framework {

ENGINE_REGISTER(CompassInfo)
ENGINE_REGISTER(Compass)

void Compass::Initialize(EquipmentHandler& handler) {
    EquipmentItem::Initialize(handler);
    m_CompassInfo = InfoAs<CompassInfo>();
    // Without a WorldManager, north stays at Math::Forward.
    if (const WorldManager* world = WorldManager::Instance()) m_NorthDirection = world->NorthDirection();
}

void Compass::OnLateUpdate() {
    const float toNorth = Math::SignedAngle(GetPlayer()->GetTransform().Forward(), m_NorthDirection, Math::Up);
    const Vector3 axis = Math::Normalized(m_CompassInfo->CompassSettings.CompassRoseRotationAxis);
    Transform& rose = *m_CompassSettings.CompassRose;
    // A player facing north gives an angle of 0, which leaves the pose as it is.
    rose.SetLocalEulerAngles(rose.LocalEulerAngles() - axis * toNorth);
}

} // namespace framework
