/*
 * Gathers the settings of a throw, from delays and velocity to sounds and camera forces, in one
 * record of an equipment asset.
 */
#pragma once

#include "framework/world/projectile.h"
#include "player/weapons/configs/equipment_item_info.h"

namespace framework {

/// How something is thrown. No equipment item reads it.
class ThrowingWeaponInfo final : public player::EquipmentItemInfo {
public:
    struct ThrowingSettings {
        // The type is qualified because the member bears the same name, which would otherwise
        // change its meaning within the struct.
        Template<framework::Projectile> Projectile;
        float SpawnDelay = 1;
        // The default lies 0.1 below that of SpawnDelay.
        float ModelDisableDelay = 0.9f;
        Vector3 SpawnOffset{0};
        float ThrowVelocity = 15;
        float AngularSpeed = 0;
        Template<> ObjectToSpawn;
        Vector3 ObjectToSpawnOffset{0};
        float AnimThrowSpeed = 1;
        std::vector<foundation::DelayedSound> ThrowAudio;
        std::vector<player::DelayedCameraForce> ThrowCamForces;

        // A field added above must be listed here too, as the others are.
        ENGINE_RECORD(ThrowingSettings,
                      (Projectile, SpawnDelay, ModelDisableDelay, SpawnOffset, ThrowVelocity, AngularSpeed,
                       ObjectToSpawn, ObjectToSpawnOffset, AnimThrowSpeed, ThrowAudio, ThrowCamForces))
    };

    ThrowingSettings Throwing;

    ENGINE_ASSET(ThrowingWeaponInfo, (player::EquipmentItemInfo), (Throwing))
};

} // namespace framework
