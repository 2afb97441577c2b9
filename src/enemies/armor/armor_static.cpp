#include "enemies/armor/armor_static.h"

#include "enemies/looks/zombie_renderer_materials_controller.h"
#include "enemies/looks/zombie_renderer_materials_pool.h"
#include "engine/render/renderer.h"
#include "engine/tween/tween.h"

namespace enemies {
namespace {

constexpr float DISAPPEAR_DURATION = 3;

} // namespace

ENGINE_REGISTER(ArmorStatic)

void ArmorStatic::Setup(Object& target, ZombieRendererMaterialsPool& pool) {
    _target = target;
    _zombieRendererMaterialsPool = pool;
}

void ArmorStatic::StartDisappear() {
    if (_renderers.empty()) {
        _renderers = GetComponentsInChildren<Renderer>();
        _zombieRendererMaterialsPool->SpawnMaterials(*_target, _renderers);
    }
    if (!_renderers.empty()) ZombieRendererMaterialsController::Disappear(_renderers, *this, DISAPPEAR_DURATION);
}

void ArmorStatic::OnDisable() {
    // The copies may go back now, and a later fade must not write on the shared materials.
    _renderers.clear();
    Tween::Kill(this);
    Disabled(GetObject());
}

} // namespace enemies
