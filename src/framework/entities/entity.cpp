#include "framework/entities/entity.h"

#include "framework/inventory/inventory.h"

namespace framework {

ENGINE_REGISTER(Entity)

void Entity::OnStart() {
    // Each on its own: one component that fails to wire itself is logged, and leaves those after it wired.
    for (EntityComponent* component : GetComponentsInChildren<EntityComponent>(EInactive::Include))
        Guarded([component] { component->OnEntityStart(); });
}

} // namespace framework
