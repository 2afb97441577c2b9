#pragma once

#include "prelude.h"

namespace foundation {
class SceneRoutinesRunner;
} // namespace foundation

namespace enemies {

class Zombie;

/// Moves a dead zombie's hit shapes to the layer "DeadEnemy", and back at its rebirth.
class EnemyAliveLayersController final : public Object, public IInitializable {
public:
    EnemyAliveLayersController(Zombie& zombie, foundation::SceneRoutinesRunner& routinesRunner)
        : _zombie(zombie), _routinesRunner(routinesRunner) {}

    void Initialize() override;

private:
    void OnReborn();
    void OnDied();
    Routine LateChangeLayerRoutine();

    Zombie& _zombie;
    foundation::SceneRoutinesRunner& _routinesRunner;
    const int _enemyLayer = Layers::Index("Enemy");
    const int _deadEnemyLayer = Layers::Index("DeadEnemy");
    RoutineHandle _lateChangeLayerRoutine;
};

} // namespace enemies
