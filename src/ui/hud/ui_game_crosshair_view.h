/*
 * Declares the component that ties the gun in hand to a crosshair and a hit marker. The follower
 * supplies the actor and the gun, and the private handlers turn its events, launches and applied
 * damage into forces and visibility.
 */
#pragma once

#include "prelude.h"
#include "ui/hud/player_gun_follower.h"

namespace player {
class DamageApplier;
class IDamageable;
class UICrosshair;
class UICrosshairConfig;
struct Damage;
} // namespace player

namespace ui {

class SlowMotionPlayer;

/// Drives the crosshair and the hit marker of the gun in the player's hands.
class UIGameCrosshairView final : public Component {
public:
    void Construct(game::PlayerSpawner& playerSpawner, player::DamageApplier& damageApplier,
                   SlowMotionPlayer* slowMotionPlayer);
    void Validate() const override;

private:
    /// The layers whose hits the marker confirms, looked up by name.
    struct LayersKeys {
        static int ENEMY();
        static int PROPS_INTERACTIVE();
        static LayerMask IMPORTANT_MASK();
    };

    void OnStart() override;
    void OnPhysicsStep() override;
    void OnUpdate() override;
    void OnActorChanged(Ref<player::ArmsActor> previous);
    void OnGunChanged(Ref<player::Weapon> previous);
    void OnLaunched();
    void OnDamageApplied(player::IDamageable& damageable, const player::Damage& damage);
    bool IsCrosshairVisible() const;
    void UpdateVisibility();

    Ref<player::UICrosshair> _crosshair;
    Ref<player::UICrosshair> _hitmarker;
    // Seconds the marker stays up after the latest hit.
    float _hitmakerHidingCooldown = 0.5f;

    Ref<game::PlayerSpawner> _playerSpawner;
    Ref<player::DamageApplier> _damageApplier;
    // May be null, as Construct takes it by pointer; slow motion then plays no part in visibility.
    Ref<SlowMotionPlayer> _slowMotionPlayer;
    PlayerGunFollower _player;
    // Both infos are null until the first gun, are replaced together on a change of gun, and
    // outlive the gun when the hands are empty.
    Ref<player::UICrosshairConfig> _currentCrosshairInfo;
    Ref<player::UICrosshairConfig> _currentHitmarkerInfo;
    // The time after which OnUpdate hides the marker.
    float _hitmarkerTimestamp = 0;

    ENGINE_COMPONENT(UIGameCrosshairView, (Component), (_crosshair, _hitmarker, _hitmakerHidingCooldown))
};

} // namespace ui
