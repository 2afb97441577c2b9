/*
 * Answers a hit on a prop with a spawned effect and a sound, both at the hit point and both
 * described by the effect's config. The two are independent: the effect is spawned whether or not
 * a sound can be played.
 */
#include "game/props/propses_hit_effects.h"

#include "foundation/sounds/sfx_manager.h"
#include "game/props/props_hit_effect.h"

namespace game {

PropsesHitEffects::PropsesHitEffects(LevelDynamicPartsController& dynamicParts, foundation::SFXManager* sfxManager)
    : _levelDynamicPartsController(dynamicParts), _sfxManager(sfxManager) {}

void PropsesHitEffects::ApplyDamage(const PropsHitEffect& effect, const player::Damage& damage) {
    // The rotation looks along the surface normal, so the effect faces out of the surface.
    PlayEffect(effect, damage.HitPoint, Math::LookRotation(damage.Normal));
    TryPlaySound(effect, damage.HitPoint);
}

void PropsesHitEffects::PlayEffect(const PropsHitEffect& effect, Vector3 position, Quaternion rotation) {
    // A null parent leaves the effect unattached to the prop.
    Transform* parent = effect.Config().SetsEffectAsChild() ? &effect.GetTransform() : nullptr;
    effect.Config().Spawn(_levelDynamicPartsController, {.position = position, .rotation = rotation, .parent = parent});
}

bool PropsesHitEffects::TryPlaySound(const PropsHitEffect& effect, Vector3 position) {
    return TryPlaySound(effect.Config().SoundGroup(), position);
}

bool PropsesHitEffects::TryPlaySound(std::string_view soundGroup, Vector3 position) {
    // The checks run from left to right, so the manager is asked only when it exists and the group
    // has a name.
    return _sfxManager && !soundGroup.empty() && _sfxManager->TryPlaySound3DAtVector3AndForget(soundGroup, position);
}

} // namespace game
