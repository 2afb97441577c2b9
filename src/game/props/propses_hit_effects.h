/*
 * Lets a prop play its whole hit effect, or the visual part and the sound separately. Sound is
 * optional, spawning is not: one service is a pointer, the other a reference.
 */
#pragma once

#include "prelude.h"

namespace foundation {
class SFXManager;
}
namespace player {
struct Damage;
}

namespace game {

class LevelDynamicPartsController;
class PropsHitEffect;

/// Plays the extra hit effects of all the scene's props.
class PropsesHitEffects final : public Object {
public:
    PropsesHitEffects(LevelDynamicPartsController& dynamicParts, foundation::SFXManager* sfxManager);

    void ApplyDamage(const PropsHitEffect& effect, const player::Damage& damage);
    void PlayEffect(const PropsHitEffect& effect, Vector3 position, Quaternion rotation);
    // False also when there is no sound manager or no group name.
    bool TryPlaySound(const PropsHitEffect& effect, Vector3 position);
    bool TryPlaySound(std::string_view soundGroup, Vector3 position);

private:
    LevelDynamicPartsController& _levelDynamicPartsController;
    Ref<foundation::SFXManager> _sfxManager;
};

} // namespace game
