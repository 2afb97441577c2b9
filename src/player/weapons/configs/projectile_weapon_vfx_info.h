/*
 * Holds what ProjectileWeaponVFX shows for a shot, with the flash and the tracer in one record and
 * the casing in the other. A template may be left unset, and its effect is then skipped.
 */
#pragma once

#include "prelude.h"

namespace player {

/// What a shot shows. Every template must return itself to its pool.
class ProjectileWeaponVFXInfo final : public Asset {
public:
    struct ParticleEffectsInfo {
        Template<> MuzzleFlashTemplate;
        Vector3 MuzzleFlashOffset{0};
        // The lowest and the highest scale; one draw serves all three axes.
        Vector2 MuzzleFlashRandomScale{0};
        // The limit to either side: 10 on an axis draws an angle from -10 to 10.
        Vector3 MuzzleFlashRandomRot{0};
        Template<> TracerTemplate;
        Vector3 TracerOffset{0};

        ENGINE_RECORD(ParticleEffectsInfo, (MuzzleFlashTemplate, MuzzleFlashOffset, MuzzleFlashRandomScale,
                                            MuzzleFlashRandomRot, TracerTemplate, TracerOffset))
    };

    struct CasingEjectionInfo {
        Template<> CasingTemplate;
        float SpawnDelay = 0;
        float CasingScale = 1;
        /// Radians a second.
        float Spin = 0;
        // Taken in the space of the ejection point, while SpawnVelocity is turned by the object
        // that carries ProjectileWeaponVFX.
        Vector3 SpawnOffset{0};
        Vector3 SpawnVelocity{0};

        ENGINE_RECORD(CasingEjectionInfo, (CasingTemplate, SpawnDelay, CasingScale, Spin, SpawnOffset, SpawnVelocity))
    };

    void Validate() const override;

    ParticleEffectsInfo ParticleEffects;
    CasingEjectionInfo CasingEjection;

    ENGINE_ASSET(ProjectileWeaponVFXInfo, (), (ParticleEffects, CasingEjection))
};

} // namespace player
