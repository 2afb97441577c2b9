#pragma once

#include "framework/entities/entity.h"

namespace framework {

/// Base of what an entity throws or launches.
class Projectile : public Component {
public:
    virtual void Launch(Ref<Entity> launcher) = 0;

    ENGINE_COMPONENT(Projectile, (Component), ())
};

} // namespace framework
