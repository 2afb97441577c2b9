/*
 * Passes on changes of actor and gun from the spawner to its own listeners. A new actor moves the
 * gun subscription over and counts as a gun change too, so listeners hear of the actor first and
 * then of the gun.
 */
#include "ui/hud/player_gun_follower.h"

#include "game/flow/player_spawner.h"
#include "player/actor/arms_actor.h"
#include "player/weapons/weapon.h"

namespace ui {

void PlayerGunFollower::Start(game::PlayerSpawner& playerSpawner) {
    // Starting again drops the earlier subscriptions, so no change is announced twice.
    Stop();
    _playerSpawner = playerSpawner;
    playerSpawner.ActorSpawned.Add(this, &PlayerGunFollower::OnActorSpawned);
    if (const auto actor = playerSpawner.Actor()) OnActorSpawned(*actor);
}

void PlayerGunFollower::Stop() {
    if (_playerSpawner) _playerSpawner->ActorSpawned.RemoveAll(this);
    if (_actor) _actor->GunChanged.RemoveAll(this);
    _actor = nullptr;
    _gun = nullptr;
}

void PlayerGunFollower::OnActorSpawned(player::ArmsActor& actor) {
    if (_actor) _actor->GunChanged.RemoveAll(this);
    actor.GunChanged.Add(this, &PlayerGunFollower::OnGunChanged);
    // The exchange stores the new actor before the event is raised: listeners receive the old one,
    // while Actor() already returns the new.
    ActorChanged(std::exchange(_actor, actor));
    OnGunChanged();
}

void PlayerGunFollower::OnGunChanged() { GunChanged(std::exchange(_gun, _actor->Gun())); }

} // namespace ui
