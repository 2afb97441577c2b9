#pragma once

#include "prelude.h"

namespace engine {
class Animator;
} // namespace engine

namespace foundation {
class SceneRoutinesRunner;
} // namespace foundation

namespace game {
class Health;
} // namespace game

namespace enemies {

class NpcConfig;

/// Makes a civilian reel from a hit, cower afterwards, and fall when it dies.
class NpcAnimator final : public Component {
public:
    struct Config {
        /// Seconds from the last hit until it cowers.
        float _knockDownTime = 0;

        ENGINE_RECORD(Config, (_knockDownTime))
    };

    void Construct(game::Health& health, foundation::SceneRoutinesRunner& routinesRunner, NpcConfig& config);
    void Validate() const override;

private:
    void OnDamaged();
    void OnDied();
    void OnReborn();
    Routine KnockDownRoutine();

    Ref<Animator> _animator;
    Ref<foundation::SceneRoutinesRunner> _routinesRunner;
    Config _config;
    RoutineHandle _knockDownRoutine;

    ENGINE_COMPONENT(NpcAnimator, (Component), (_animator))
};

} // namespace enemies
