#pragma once

#include "prelude.h"

namespace enemies {

class Zombie;

/// Widens every arrival radius the longer a zombie takes, so that one pressed against an obstacle moves on.
class ZombieStuckChecker final : public Object, public IInitializable, public ITickable {
public:
    explicit ZombieStuckChecker(Zombie& zombie) : _zombie(zombie) {}

    void Initialize() override;
    void Tick() override { CheckStuck(Time::Delta()); }

    /// Switching it on starts the check afresh.
    void SetCheckingActive(bool isActive);
    bool IsCloseToThePoint(Vector3 point, float radius) const;

private:
    /// Neither dead nor waiting.
    bool NeedToCheck() const;
    void CheckStuck(float deltaTime);
    void UpdateStuckRadiusFactor();
    void OnZombieReborn() { SetCheckingActive(false); }
    void OnZombieFell() { SetCheckingActive(_isStuckCheckActive); }

    Zombie& _zombie;
    bool _isStuckCheckActive = false;
    float _stuckRadiusFactor = 1;
    float _currentCheckStuckTime = 0;
    float _currentCheckStuckInterval = 0;
};

} // namespace enemies
