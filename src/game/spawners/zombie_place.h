#pragma once

#include "game/segments/level_segment_objects_spawner.h"

namespace enemies {
class EnemyAttackConfig;
class Zombie;
class ZombieConfig;
class ZombieFactory;
class ZombieFollowConfig;
} // namespace enemies

namespace game {

/// Names the kind of zombie that stands on the ZombiePlace beside it.
class EditorZombieRenderer final : public Component {
public:
    Ref<enemies::ZombieConfig> GetZombieConfig() const { return _config; }

private:
    Ref<enemies::ZombieConfig> _config;

    ENGINE_COMPONENT(EditorZombieRenderer, (Component), (_config))
};

/// A zombie that already stands there when its checkpoint becomes current.
class ZombiePlace final : public Component, public ILevelSegmentObjectsSpawner<enemies::Zombie> {
public:
    void Construct(enemies::ZombieFactory& zombieFactory);
    void Validate() const override;

    void Spawn(Callback<enemies::Zombie&> callback) override;
    bool IsEmpty() const override { return !Config(); }
    Ref<enemies::ZombieConfig> Config() const;
    /// Empty until it has arrived.
    Ref<enemies::Zombie> GetZombie() const { return _zombie; }

private:
    void ApplyOverrides(enemies::Zombie& zombie) const;

    // All three are optional.
    Ref<enemies::EnemyAttackConfig> _attackConfig;
    Ref<enemies::ZombieFollowConfig> _followConfig;
    Ref<Transform> _personalPath;

    Ref<enemies::ZombieFactory> _zombieFactory;
    Ref<enemies::Zombie> _zombie;

    ENGINE_COMPONENT(ZombiePlace, (Component), (_attackConfig, _followConfig, _personalPath))
};

} // namespace game
