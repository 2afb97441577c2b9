/*
 * Turns a yaw angle into a direction afresh on each call, so a changed angle counts at once.
 */
#pragma once

#include "framework/scenes/singleton.h"

namespace framework {

/// Knows where north is.
class WorldManager final : public Singleton<WorldManager> {
public:
    // An angle of 0 gives Math::Forward.
    Vector3 NorthDirection() const { return Math::Euler(0, m_NorthAngleDirection, 0) * Math::Forward; }
    Vector3 GetNorthDirection() const { return NorthDirection(); }

private:
    /// Degrees of yaw.
    float m_NorthAngleDirection = 0;

    ENGINE_COMPONENT(WorldManager, (Singleton<WorldManager>), (m_NorthAngleDirection))
};

} // namespace framework
