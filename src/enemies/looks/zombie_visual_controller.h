#pragma once

#include "enemies/looks/renderer_list.h"

namespace enemies {

class Zombie;
class ZombiePartsController;
class ZombieRendererMaterialsPool;

/// Greys a dead zombie, fades it out and switches it off; makes it look new at its rebirth.
class ZombieVisualController final : public Object, public IInitializable {
public:
    Event<> MaterialsSpawned;
    /// Also raised when there were no copies to take off.
    Event<> MaterialsDespawned;

    ZombieVisualController(Zombie& zombie, ZombiePartsController& zombiePartsController,
                           ZombieRendererMaterialsPool& zombieRendererMaterialsPool)
        : _zombie(zombie),
          _zombiePartsController(zombiePartsController),
          _zombieRendererMaterialsPool(zombieRendererMaterialsPool) {}

    void Initialize() override;

    /// For any renderers, in the zombie's name: each cancels the zombie's running change.
    void SetOpacity(const RendererList& renderers, float targetValue, float duration,
                    std::function<void()> callback = {});
    void SetGray(const RendererList& renderers, bool isGray, float duration, std::function<void()> onComplete = {});

private:
    void OnReborn();
    void OnDied();
    void DespawnMaterials();
    /// Gathered again at each call, into the same list.
    const RendererList& AllRenderers();

    Zombie& _zombie;
    ZombiePartsController& _zombiePartsController;
    ZombieRendererMaterialsPool& _zombieRendererMaterialsPool;
    /// Kept and refilled at each step in place of a list borrowed from a shared pool, which the engine does not have:
    /// once grown, it allocates nothing.
    RendererList _renderers;
};

} // namespace enemies
