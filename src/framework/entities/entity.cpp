#include "framework/entities/entity.h"

#include "framework/inventory/inventory.h"

namespace framework {

ENGINE_REGISTER(Entity)

void Entity::OnStart() {
    for (EntityComponent* component : GetComponentsInChildren<EntityComponent>(EInactive::Include))
        Guarded([component] { component->OnEntityStart(); });
}

} // namespace framework
