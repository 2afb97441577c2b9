#pragma once

#include <random>

#include "bot/game_probe.h"

namespace player {
class Weapon;
}

namespace playtest {

/// Fights with one finger as a person would: it takes time to react, turns at a limited speed and wobbles.
class Marksman {
public:
    explicit Marksman(unsigned seed) : _random(seed) {}

    /// Feeds this frame's touch.
    void Act();
    void LiftFinger();

private:
    void ChooseTarget(const Transform& eye);
    /// Right and up from the crosshair, in degrees.
    Vector2 AngleToTarget(const Transform& eye) const;
    void Drag(Vector2 angle);
    void PressFinger();

    std::minstd_rand _random;
    Ref<enemies::Zombie> _target;
    Ref<Transform> _bone;
    float _nextLookAround = 0;
    float _reactsAt = 0;
    std::optional<Vector2> _finger;
    float _pressedAt = 0;
};

} // namespace playtest
