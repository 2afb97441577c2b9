#pragma once

#include "framework/entities/entity.h"

namespace framework {

/// Base of what hurts its surroundings once it is set off.
class DamageDealerObject : public Component {
public:
    /// The source, if there is one, answers for the damage through its DealDamage.
    virtual void ActivateDamage([[maybe_unused]] Ref<Entity> source) {}

    ENGINE_COMPONENT(DamageDealerObject, (Component), ())
};

} // namespace framework
