#pragma once

#include "prelude.h"

namespace engine {
class AnimatorController;
} // namespace engine

namespace enemies {

/// The animation sets among which a zombie draws one for each life, so that a crowd is never in step.
class ZombieAnimationLibrary final : public Asset {
public:
    /// None when the library is empty.
    Ref<AnimatorController> RandomAnimator() const;

    void Validate() const override;

private:
    std::vector<Ref<AnimatorController>> _overrideControllers;

    ENGINE_ASSET(ZombieAnimationLibrary, (), (_overrideControllers))
};

/// The ranges from which a zombie draws its pace for each life.
class ZombieAnimationSpeed final : public Asset {
public:
    Vector2 AnimationsSeedMultiplier() const { return _animationsSeedMultiplier; }
    Vector2 MovementSeedMultiplier() const { return _movementSeedMultiplier; }

    void Validate() const override;

private:
    Vector2 _animationsSeedMultiplier{1, 1};
    Vector2 _movementSeedMultiplier{1, 1};

    ENGINE_ASSET(ZombieAnimationSpeed, (), (_animationsSeedMultiplier, _movementSeedMultiplier))
};

} // namespace enemies
