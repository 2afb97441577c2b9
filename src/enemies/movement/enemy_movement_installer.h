/*
 * Carries references to one zombie's movement parts from the code that builds the installer to
 * InstallBindings.
 */
#pragma once

#include "prelude.h"

namespace enemies {

class TargetMover;
class ZombieFollowConfig;
class ZombieFollower;
class ZombieSeeker;

/// Binds the movement of one zombie.
class EnemyMovementInstaller final : public Installer {
public:
    struct Configs {
        Ref<ZombieFollower> _follower;
        Ref<ZombieSeeker> _seeker;
        Ref<TargetMover> _targetMover;
        Ref<ZombieFollowConfig> _followConfig;

        void Validate() const;

        ENGINE_RECORD(Configs, (_follower, _seeker, _targetMover, _followConfig))
    };

    // Keeps its own copy of the record, so reassigning a field of the caller's Configs later does
    // not change what gets bound.
    explicit EnemyMovementInstaller(const Configs& configs) : _configs(configs) {}

    void InstallBindings(Container& container) override;

private:
    Configs _configs;
};

} // namespace enemies
