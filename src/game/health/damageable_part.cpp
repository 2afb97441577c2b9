/*
 * Finds the owner once and keeps the answer, even an empty one, until a forced search.
 */
#include "game/health/damageable_part.h"

namespace game {

ENGINE_REGISTER(DamageablePart)

void DamageablePart::Validate() const { Require(HasOwner(), "there is no damageable above it"); }

Ref<player::IDamageable> DamageablePart::GetDamageable(bool force) const {
    if (std::exchange(_isInitialized, true) && !force) return _damageable;
    // Starting at the parent keeps this part out of its own search.
    const Transform* parent = GetTransform().Parent();
    _damageable = parent ? parent->GetObject().GetComponentInParent<player::IDamageable>() : nullptr;
    return _damageable;
}

} // namespace game
