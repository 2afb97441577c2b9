#include "enemies/zombie/enemy_alive_layers_controller.h"

#include "enemies/zombie/zombie.h"
#include "foundation/routines/routines_runner.h"

namespace enemies {
namespace {

void SetLayerRecursively(const Transform& transform, int currentLayer, int targetLayer) {
    if (transform.GetObject().GetLayer() == currentLayer) transform.GetObject().SetLayer(targetLayer);
    for (const Transform* child : transform.Children()) SetLayerRecursively(*child, currentLayer, targetLayer);
}

} // namespace

void EnemyAliveLayersController::Initialize() {
    _zombie.Reborn.Add(this, &EnemyAliveLayersController::OnReborn);
    _zombie.Died.Add(this, &EnemyAliveLayersController::OnDied);
}

void EnemyAliveLayersController::OnReborn() {
    _lateChangeLayerRoutine.Stop();
    SetLayerRecursively(_zombie.Root(), _deadEnemyLayer, _enemyLayer);
}

void EnemyAliveLayersController::OnDied() {
    _lateChangeLayerRoutine.Stop();
    _lateChangeLayerRoutine = _routinesRunner.StartRoutine(LateChangeLayerRoutine());
}

// A frame late, so that those who hear of the killing hit still see it as a hit on an enemy.
Routine EnemyAliveLayersController::LateChangeLayerRoutine() {
    co_await NextFrame();
    SetLayerRecursively(_zombie.Root(), _enemyLayer, _deadEnemyLayer);
}

} // namespace enemies
