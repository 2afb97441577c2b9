#pragma once

#include "enemies/looks/renderer_list.h"
#include "enemies/parts/destroyable.h"

namespace enemies {

class ZombieRendererMaterialsPool;

/// Armour that cannot be shot off.
class ArmorStatic final : public Component, public IDestroyable {
public:
    /// Its material copies are taken in the name of `target`, and go back with the target's.
    void Setup(Object& target, ZombieRendererMaterialsPool& pool);
    void StartDisappear() override;

private:
    void OnDisable() override;

    Ref<Object> _target;
    Ref<ZombieRendererMaterialsPool> _zombieRendererMaterialsPool;
    RendererList _renderers;

    ENGINE_COMPONENT(ArmorStatic, (Component), ())
};

} // namespace enemies
