/*
 * Answers a hit on level geometry with a sound and an impact effect at the struck point, using the
 * two managers that Construct stores.
 */
#include "player/damage/surface_damageable.h"

#include "engine/physics/collider.h"
#include "foundation/effects/fx_manager.h"
#include "foundation/sounds/sfx_manager.h"

namespace player {

ENGINE_REGISTER(SurfaceDamageable)

void SurfaceDamageable::Construct(foundation::FXManager& fxManager, foundation::SFXManager& sfxManager) {
    _fxManager = fxManager;
    _sfxManager = sfxManager;
}

void SurfaceDamageable::Validate() const {
    Require(GetComponent<Collider>(), "shots only find a surface on the object of its collider");
}

void SurfaceDamageable::Hit(const Damage& damage) { PlayEffect(damage); }

void SurfaceDamageable::PlayEffect(const Damage& damage) {
    const bool hasSounded = _sfxManager->TryPlaySound3DAtVector3AndForget(_hitSoundGroup, damage.HitPoint);
    // The sound comes first, so a surface with no effect can still be heard.
    if (_effectType == foundation::EEffectType::None) return;
    // LookRotation turns the effect's forward axis along the normal, away from the surface.
    _fxManager->TrySpawnEffect(_effectType, damage.HitPoint, Math::LookRotation(damage.Normal), nullptr, !hasSounded);
}

} // namespace player
