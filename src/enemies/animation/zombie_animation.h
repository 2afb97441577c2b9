#pragma once

#include "enemies/parts/part_type.h"

namespace engine {
class Animator;
} // namespace engine

namespace foundation {
class AnimatorEventsHandler;
} // namespace foundation

namespace enemies {

class ZombieAnimationLibrary;
class ZombieAnimationSpeed;

/// The only voice to a zombie's animator: turns its state into parameters, and clip events into events.
class ZombieAnimation final : public Component {
public:
    enum class Side { None, Left, Right, Front, Back };

    /// The moment at which a blow lands.
    Event<> Attacking;
    Event<> Stepped;
    Event<bool> Screaming;

    void Validate() const override;

    void OnReborn();
    void OnDied() { SetAnimatorActive(false); }
    void SetAnimatorActive(bool isActive);
    /// Draws both multipliers for a life.
    void InitializeSpeedMultipliers();
    void SetSpeedMultiplier(float value);
    /// On top of the speed multiplier.
    void SetMovementSpeedMultiplier(float value);

    void SetWaiting(bool isWaiting);
    void SetAfraid(bool isAfraid);
    void SetScreaming(bool isScreaming);
    void SetOnFire(bool isOnFire);
    /// On fire until `_timeOnFire` after the last call.
    void StepBack();
    /// Each change to true starts one swing.
    void SetAttack(bool doAttack);
    void SetCrawl();
    void Knock(Side side, EPartType partType);

private:
    void OnCreate() override;
    void OnDisable() override { StopAllRoutines(); }
    void OnAnimatorStringHandler(std::string_view data);
    Routine OnFireRoutine();

    Ref<Animator> _animator;
    Ref<ZombieAnimationLibrary> _animationsLibrary;
    float _timeOnFire = 0.4f;
    Ref<ZombieAnimationSpeed> _animationSpeed;
    Ref<foundation::AnimatorEventsHandler> _animatorEventsHandler;
    float _speedMultiplier = 1;
    bool _isCrawling = false;
    bool _isAttacking = false;
    RoutineHandle _onFireRoutine;

    ENGINE_COMPONENT(ZombieAnimation, (Component),
                     (_animator, _animationsLibrary, _timeOnFire, _animationSpeed, _animatorEventsHandler))
};

} // namespace enemies
