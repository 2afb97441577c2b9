#pragma once

#include "game/loading/template_load.h"

namespace player {
class ArmsActor;
}

namespace game {

/// Creates the player's actor, once for each game scene.
class PlayerSpawner final : public Object, public IInitializable, public IDisposable {
public:
    /// Whoever subscribes later reads Actor instead.
    Event<player::ArmsActor&> ActorSpawned;

    PlayerSpawner(const AssetRef<GameObject>& actorReference, Container& container);

    void Initialize() override;
    /// Gives the template back; the actor stays until the scene ends.
    void Dispose() override { _loadedTemplate.reset(); }

    /// Empty until the template has loaded.
    Ref<player::ArmsActor> Actor() const { return _actor; }

private:
    void CreateActor(Ref<GameObject> actorTemplate);

    AssetRef<GameObject> _actorReference;
    Container& _diContainer;
    std::optional<TemplateLoad> _loadedTemplate;
    Ref<player::ArmsActor> _actor;
};

/// Binds the PlayerSpawner.
class PlayerSpawnerComponentInstaller final : public ComponentInstaller {
public:
    void InstallBindings(Container& container) override;
    void Validate() const override;

private:
    AssetRef<GameObject> _actorReference;

    ENGINE_COMPONENT(PlayerSpawnerComponentInstaller, (ComponentInstaller), (_actorReference))
};

} // namespace game
