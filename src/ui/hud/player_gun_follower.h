#pragma once

#include "prelude.h"

namespace game {
class PlayerSpawner;
} // namespace game

namespace player {
class ArmsActor;
class Weapon;
} // namespace player

namespace ui {

/// Keeps up with the player's actor and the gun in its hands, both of which arrive late and can be replaced.
class PlayerGunFollower final : public Object {
public:
    /// Each carries the one before, which may be gone, so that its subscriptions can be removed.
    Event<Ref<player::ArmsActor>> ActorChanged;
    Event<Ref<player::Weapon>> GunChanged;

    /// Announces the actor and the gun that are there already.
    void Start(game::PlayerSpawner& playerSpawner);
    /// Forgets both without announcing it.
    void Stop();

    Ref<player::ArmsActor> Actor() const { return _actor; }
    Ref<player::Weapon> Gun() const { return _gun; }

private:
    void OnActorSpawned(player::ArmsActor& actor);
    void OnGunChanged();

    Ref<game::PlayerSpawner> _playerSpawner;
    Ref<player::ArmsActor> _actor;
    Ref<player::Weapon> _gun;
};

} // namespace ui
