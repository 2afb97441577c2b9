/*
 * Requests the one zombie that the renderer beside the place names, and adapts it on arrival.
 * Spawn passes the config and the place's pose to the factory, and ZombieDelivery guards the
 * answer. The arrival handler then applies the optional overrides, stores the zombie and reports
 * it, first to the caller and then through Spawned.
 */
#include "game/spawners/zombie_place.h"

#include "enemies/attack/enemy_attack_config.h"
#include "enemies/attack/zombie_attack.h"
#include "enemies/movement/zombie_follow_config.h"
#include "enemies/movement/zombie_follower.h"
#include "enemies/spawning/zombie_config.h"
#include "enemies/spawning/zombie_factory.h"
#include "enemies/zombie/zombie.h"
#include "game/checkpoints/checkpoint.h"
#include "game/slots/follow_point.h"
#include "game/spawners/zombie_delivery.h"

namespace game {

ENGINE_REGISTER(EditorZombieRenderer)
ENGINE_REGISTER(ZombiePlace)

void ZombiePlace::Construct(enemies::ZombieFactory& zombieFactory) { _zombieFactory = zombieFactory; }

void ZombiePlace::Validate() const {
    Require(GetComponentInParent<Checkpoint>(), "a zombie place belongs under a checkpoint");
    Require(!IsEmpty(), "a zombie place needs an EditorZombieRenderer with a _config");
    ValidateLevelZombie(Config());
    // A place without an _attackConfig is held to the slot rule too, so a _followConfig that stops
    // at points is refused there as well.
    if (!_attackConfig || _attackConfig->AttackPlace() == enemies::EnemyAttackConfig::AttackPlaceType::Slot) {
        Require(!_followConfig || !_followConfig->StopAtPoints(),
                "a zombie that attacks from slots cannot stop at points");
    } else if (_attackConfig->AttackPlace() == enemies::EnemyAttackConfig::AttackPlaceType::LastPathPoint) {
        Require(_personalPath, "a zombie that attacks at the end of its route needs a _personalPath");
    }
}

// On an empty place the callback is never called, so a caller that counts answers must leave such
// places out, by IsEmpty.
void ZombiePlace::Spawn(Callback<enemies::Zombie&> callback) {
    // Content checks forbid an empty place, and the loader does not wait for one; a throw here would stop the loading
    // of every other object of the checkpoint.
    if (IsEmpty())
        return Log::Error("Zombie config on zombie place is null. Ensure input is a non-null zombie config.");
    const auto onArrived = [this, callback = std::move(callback)](enemies::Zombie& zombie) {
        // The overrides come first and _zombie is set before the callback, so both the caller and
        // the listeners of Spawned meet a finished zombie that GetZombie already returns.
        ApplyOverrides(zombie);
        _zombie = zombie;
        callback(zombie);
        Spawned(zombie);
    };
    _zombieFactory->InstantiateFromConfig(Config(), GetTransform().Position(), GetTransform().Rotation(),
                                          ZombieDelivery(*this, {this, onArrived}));
}

Ref<enemies::ZombieConfig> ZombiePlace::Config() const {
    const EditorZombieRenderer* renderer = GetComponent<EditorZombieRenderer>();
    return renderer ? renderer->GetZombieConfig() : nullptr;
}

// Each override that is unset leaves the zombie's own setting alone, and an _attackConfig is
// skipped if the zombie has no ZombieAttack. The route is made of the follow points found under
// _personalPath.
void ZombiePlace::ApplyOverrides(enemies::Zombie& zombie) const {
    enemies::ZombieAttack* attack = zombie.GetComponentInChildren<enemies::ZombieAttack>();
    if (attack && _attackConfig) attack->SetCurrentAttackConfig(*_attackConfig);
    enemies::ZombieFollower& follower = zombie.ZombieFollower();
    if (_followConfig) follower.SetCurrentFollowConfig(*_followConfig);
    if (_personalPath) follower.AddPoints(_personalPath->GetObject().GetComponentsInChildren<FollowPoint>());
}

} // namespace game
