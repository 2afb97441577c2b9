/*
 * Loads the actor's template, creates the actor from it through the container and announces it;
 * the installer binds the spawner with the reference it checks in Validate.
 */
#include "game/flow/player_spawner.h"

#include "player/actor/actor_component_installer.h"
#include "player/actor/arms_actor.h"

namespace game {

ENGINE_REGISTER(PlayerSpawnerComponentInstaller)

PlayerSpawner::PlayerSpawner(const AssetRef<GameObject>& actorReference, Container& container)
    : _actorReference(actorReference), _diContainer(container) {}

void PlayerSpawner::Initialize() {
    _loadedTemplate.emplace(_actorReference, Callback<Ref<GameObject>>(this, &PlayerSpawner::CreateActor));
}

void PlayerSpawner::CreateActor(Ref<GameObject> actorTemplate) {
    // Without a template no actor is made and ActorSpawned stays silent.
    if (!actorTemplate) return Log::Error("[{}] Actor not loaded!", TypeName<PlayerSpawner>());
    // Stored before the event, so a listener that calls Actor already gets it.
    _actor = _diContainer.Instantiate(*actorTemplate).GetComponent<player::ArmsActor>();
    ActorSpawned(*_actor);
}

void PlayerSpawnerComponentInstaller::InstallBindings(Container& container) {
    container.Bind<PlayerSpawner>().AsInterfacesAndSelf().With(_actorReference).Eager();
}

void PlayerSpawnerComponentInstaller::Validate() const {
    Require(static_cast<bool>(_actorReference), "_actorReference must be set");
    // Goes past the set reference and loads the asset as an ActorComponentInstaller.
    Assets::Load<player::ActorComponentInstaller>(_actorReference.name);
}

} // namespace game
