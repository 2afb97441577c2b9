/*
 * Drives a zombie's animator from calls about its state, and passes the animator's string events
 * on as Attacking and Stepped. OnReborn begins each life with a random controller and fresh
 * speeds, and clears the crawling and attacking flags. Those two flags decide which trigger an
 * attack or a knock sets, and whether it sets one at all. Crawling lasts until the next OnReborn.
 */
#include "enemies/animation/zombie_animation.h"

#include "enemies/animation/animations_keys.h"
#include "enemies/animation/zombie_animation_library.h"
#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "foundation/objects/animator_events_handler.h"

namespace enemies {

ENGINE_REGISTER(ZombieAnimation)

void ZombieAnimation::Validate() const {
    Require(_animator && _animatorEventsHandler, "a zombie needs an animator and its events handler");
    Require(_animationsLibrary && _animationSpeed, "a zombie needs an animation library and speeds");
}

void ZombieAnimation::OnReborn() {
    _isCrawling = false;
    _isAttacking = false;
    _animator->SetController(_animationsLibrary->RandomAnimator());
    SetAnimatorActive(true);
    InitializeSpeedMultipliers();
    // SetCrawl takes this weight to 0, so a zombie that crawled in its last life needs it back.
    _animator->SetLayerWeight(AnimationsKeys::UPPER_BODY_LAYER, 1);
    SetOnFire(false);
}

void ZombieAnimation::SetAnimatorActive(bool isActive) { _animator->SetEnabled(isActive); }

void ZombieAnimation::InitializeSpeedMultipliers() {
    // The speed comes first, since the movement multiplier is scaled by the stored
    // _speedMultiplier: 1.2 and then 0.5 write 0.6 to the movement parameter.
    SetSpeedMultiplier(Random::Range(_animationSpeed->AnimationsSeedMultiplier()));
    SetMovementSpeedMultiplier(Random::Range(_animationSpeed->MovementSeedMultiplier()));
}

void ZombieAnimation::SetSpeedMultiplier(float value) {
    _speedMultiplier = value;
    _animator->SetFloat(AnimationsKeys::SpeedMultiplier, value);
}

void ZombieAnimation::SetMovementSpeedMultiplier(float value) {
    _animator->SetFloat(AnimationsKeys::MovementSpeedMultiplier, _speedMultiplier * value);
}

void ZombieAnimation::SetWaiting(bool isWaiting) { _animator->SetBool(AnimationsKeys::IsWaiting, isWaiting); }

void ZombieAnimation::SetAfraid(bool isAfraid) { _animator->SetBool(AnimationsKeys::IsAfraid, isAfraid); }

void ZombieAnimation::SetScreaming(bool isScreaming) {
    _animator->SetBool(AnimationsKeys::IsScreaming, isScreaming);
    Screaming(isScreaming);
}

void ZombieAnimation::SetOnFire(bool isOnFire) { _animator->SetBool(AnimationsKeys::IsOnFire, isOnFire); }

void ZombieAnimation::StepBack() {
    // An earlier countdown would put the fire out too soon. With 0.4 seconds, calls at 0 and 0.3
    // keep it on until 0.7, not 0.4.
    _onFireRoutine.Stop();
    SetOnFire(true);
    _onFireRoutine = StartRoutine(OnFireRoutine());
}

void ZombieAnimation::SetAttack(bool doAttack) {
    // Only a change from false to true gets past this line: the calls true, true, false, true
    // start two swings.
    if (std::exchange(_isAttacking, doAttack) == doAttack || !doAttack) return;
    _animator->SetBool(AnimationsKeys::IsAttacking, true);
    _animator->SetTrigger(_isCrawling ? AnimationsKeys::AttackCrawl : AnimationsKeys::Attack);
}

void ZombieAnimation::SetCrawl() {
    if (std::exchange(_isCrawling, true)) return;
    // This also ends a running OnFireRoutine, which would have cleared the fire flag, so the next
    // line clears it instead.
    StopAllRoutines();
    SetOnFire(false);
    _animator->SetTrigger(AnimationsKeys::Crawl);
    _animator->SetLayerWeight(AnimationsKeys::UPPER_BODY_LAYER, 0);
    // The trigger alone leaves the change to the graph's transitions. Play puts both upper layers
    // into their Crawl state directly, which is why the library requires that state in each.
    _animator->Play(AnimationsKeys::Crawl, AnimationsKeys::UPPER_BODY_LAYER);
    _animator->Play(AnimationsKeys::Crawl, AnimationsKeys::REACTION_LAYER);
}

void ZombieAnimation::Knock(Side side, EPartType partType) {
    using namespace ZombiePartsExtensions;
    if (_isCrawling) return _animator->SetTrigger(AnimationsKeys::KnockCrawl);
    // Both flags are rewritten at every standing knock, so none is left over from the last hit.
    // The tests below do not exclude each other: a head hit from the left sets HeadHit and
    // KnockLeft. Front, Back and None add no side trigger.
    _animator->SetBool(AnimationsKeys::ArmsHit, IsArm(partType));
    _animator->SetBool(AnimationsKeys::LegsHit, IsLeg(partType));
    if (IsHead(partType)) _animator->SetTrigger(AnimationsKeys::HeadHit);
    if (IsBody(partType)) _animator->SetTrigger(AnimationsKeys::KnockMiddle);
    if (side == Side::Left) _animator->SetTrigger(AnimationsKeys::KnockLeft);
    if (side == Side::Right) _animator->SetTrigger(AnimationsKeys::KnockRight);
}

void ZombieAnimation::OnCreate() {
    _animatorEventsHandler->StringReceived.Add(this, &ZombieAnimation::OnAnimatorStringHandler);
}

void ZombieAnimation::OnAnimatorStringHandler(std::string_view data) {
    // The match is exact, and other strings are ignored, so clips must spell their events as
    // AnimationsKeys does.
    if (data == AnimationsKeys::Attacking) Attacking();
    if (data == AnimationsKeys::Step) Stepped();
}

Routine ZombieAnimation::OnFireRoutine() {
    co_await Seconds(_timeOnFire);
    SetOnFire(false);
}

} // namespace enemies
