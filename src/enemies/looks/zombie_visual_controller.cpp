/*
 * Changes a zombie's materials on its events. At rebirth the copies it holds go back to the pool,
 * it takes copies again and its look is restored on them; at death it turns grey, and after a
 * delay it fades; when disabled it gives the copies back. The steps gather renderers into one
 * list, so what AllRenderers returned before changes with the next call.
 */
#include "enemies/looks/zombie_visual_controller.h"

#include "enemies/looks/zombie_renderer_materials_controller.h"
#include "enemies/looks/zombie_renderer_materials_pool.h"
#include "enemies/parts/zombie_parts_controller.h"
#include "enemies/zombie/zombie.h"
#include "engine/tween/tween.h"

namespace enemies {
namespace {

constexpr float GRAYSCALE_DURATION = 0;
constexpr float DISAPPEAR_DELAY = 3;
constexpr float DISAPPEAR_DURATION = 1;

} // namespace

void ZombieVisualController::Initialize() {
    _zombie.Reborn.Add(this, &ZombieVisualController::OnReborn);
    _zombie.Died.Add(this, &ZombieVisualController::OnDied);
    _zombie.Disabled.Add(this, &ZombieVisualController::DespawnMaterials);
}

void ZombieVisualController::SetOpacity(const RendererList& renderers, float targetValue, float duration,
                                        std::function<void()> callback) {
    ZombieRendererMaterialsController::SetOpacity(renderers, targetValue, _zombie, duration, std::move(callback));
}

void ZombieVisualController::SetGray(const RendererList& renderers, bool isGray, float duration,
                                     std::function<void()> onComplete) {
    ZombieRendererMaterialsController::SetGray(renderers, isGray, _zombie, duration, std::move(onComplete));
}

void ZombieVisualController::OnReborn() {
    // Comes first, because the pool would otherwise take the copies still on the renderers for
    // originals and copy them.
    DespawnMaterials();
    const RendererList& renderers = AllRenderers();
    _zombieRendererMaterialsPool.SpawnMaterials(_zombie, renderers);
    MaterialsSpawned();
    // Works on the copies just put on, so other zombies that share the originals keep their look.
    ZombieRendererMaterialsController::Restore(renderers, _zombie);
}

void ZombieVisualController::OnDied() {
    SetGray(AllRenderers(), true, GRAYSCALE_DURATION);
    Tween::DelayedCall(this, DISAPPEAR_DELAY, [this] {
        // The renderers are gathered when the delay ends, not at death.
        ZombieRendererMaterialsController::Disappear(AllRenderers(), _zombie, DISAPPEAR_DURATION);
    }).Target(_zombie);
}

void ZombieVisualController::DespawnMaterials() {
    _zombieRendererMaterialsPool.DespawnMaterials(_zombie, false);
    MaterialsDespawned();
}

const RendererList& ZombieVisualController::AllRenderers() {
    _renderers.clear();
    _zombie.GetAllRenderers(_renderers, false);
    _zombiePartsController.GetAllRenderers(_renderers, true);
    return _renderers;
}

} // namespace enemies
