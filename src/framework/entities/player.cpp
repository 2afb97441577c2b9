/*
 * Registers the player's hub and hands out the physics of its camera, which must be set.
 */
#include "framework/entities/player.h"

#include "framework/camera/camera_physics_handler.h"
#include "framework/camera/player_camera.h"
#include "framework/inventory/inventory.h"

namespace framework {

ENGINE_REGISTER(Player)

CameraPhysicsHandler& Player::CameraPhysics() const { return *m_PlayerCamera->Physics(); }

} // namespace framework
