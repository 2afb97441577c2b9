/*
 * Drives two crosshair widgets from the gun in hand: one reacts to shots and aiming, the other
 * flashes when damage lands on chosen layers. The follower reports changes of actor and gun, and a
 * gun change loads the two infos that the physics step, the shots and the visibility check then
 * read. Crosshair visibility is worked out afresh whenever aiming, the actor or slow motion
 * changes. The hit marker instead runs on a timestamp that OnUpdate compares with the clock.
 */
#include "ui/hud/ui_game_crosshair_view.h"

#include "game/flow/player_spawner.h"
#include "player/actor/arms_actor.h"
#include "player/controls/actor_aim_controller.h"
#include "player/damage/damage_applier.h"
#include "player/hud/ui_crosshair.h"
#include "player/hud/ui_crosshair_config.h"
#include "player/weapons/configs/weapon_config.h"
#include "player/weapons/launchers/base_weapon_launcher.h"
#include "player/weapons/weapon.h"
#include "ui/slow_motion/slow_motion_player.h"

namespace ui {

ENGINE_REGISTER(UIGameCrosshairView)

// Each application reads its own layer table, so the names are looked up afresh rather than kept.
int UIGameCrosshairView::LayersKeys::ENEMY() { return Layers::Index("Enemy"); }
int UIGameCrosshairView::LayersKeys::PROPS_INTERACTIVE() { return Layers::Index("Props_Interactive"); }

LayerMask UIGameCrosshairView::LayersKeys::IMPORTANT_MASK() {
    return LayerMask::OfLayer(ENEMY()) | LayerMask::OfLayer(PROPS_INTERACTIVE());
}

void UIGameCrosshairView::Construct(game::PlayerSpawner& playerSpawner, player::DamageApplier& damageApplier,
                                    SlowMotionPlayer* slowMotionPlayer) {
    _playerSpawner = playerSpawner;
    _damageApplier = damageApplier;
    _slowMotionPlayer = slowMotionPlayer;
}

void UIGameCrosshairView::Validate() const { Require(_crosshair && _hitmarker, "_crosshair or _hitmarker is missing"); }

void UIGameCrosshairView::OnStart() {
    _player.ActorChanged.Add(this, &UIGameCrosshairView::OnActorChanged);
    _player.GunChanged.Add(this, &UIGameCrosshairView::OnGunChanged);
    // Started after both handlers are attached, so that nothing the follower reports while
    // starting is missed.
    _player.Start(*_playerSpawner);
    _damageApplier->DamageApplied.Add(this, &UIGameCrosshairView::OnDamageApplied);
    if (_slowMotionPlayer) _slowMotionPlayer->PlayingStateChanged.Add(this, &UIGameCrosshairView::UpdateVisibility);
}

void UIGameCrosshairView::OnPhysicsStep() {
    // There is no info until the first gun has been taken up.
    if (!_currentCrosshairInfo) return;
    const Vector2 restingForce(_currentCrosshairInfo->ScaleInfo.ScaleMultiplier);
    // This push is repeated on each physics step, while the one in OnLaunched comes once per
    // launch on top of it.
    _crosshair->AddSpringForce(restingForce);
    if (_currentHitmarkerInfo) _hitmarker->AddSpringForce(restingForce);
    _crosshair->ChangeColor(_currentCrosshairInfo->GraphicsInfo.NormalColor);
}

void UIGameCrosshairView::OnUpdate() {
    if (_hitmarker->IsCrosshairEnabled() && Time::Now() > _hitmarkerTimestamp)
        _hitmarker->EnableCrosshair(false, false);
}

void UIGameCrosshairView::OnActorChanged(Ref<player::ArmsActor> previous) {
    // Without this, the aiming of an actor no longer followed would go on updating the crosshair.
    if (previous) previous->AimController().AimChanged.RemoveAll(this);
    _player.Actor()->AimController().AimChanged.Add(this, &UIGameCrosshairView::UpdateVisibility);
    UpdateVisibility();
}

void UIGameCrosshairView::OnGunChanged(Ref<player::Weapon> previous) {
    if (previous) previous->Launcher().Launched.RemoveAll(this);
    const Ref<player::Weapon> gun = _player.Gun();
    // With empty hands the infos of the last gun stay in place, so the physics step and the
    // visibility check go on reading them.
    if (!gun) return;

    // The marker may still be up from a hit with the last gun, so it is hidden before its look
    // changes.
    _hitmarker->EnableCrosshair(false, false);
    _currentCrosshairInfo = gun->Config().CrosshairConfig().CrosshairInfo();
    _currentHitmarkerInfo = gun->Config().CrosshairConfig().HitmarkerInfo();
    _crosshair->UpdateInfo(*_currentCrosshairInfo);
    _hitmarker->UpdateInfo(*_currentHitmarkerInfo);
    _hitmarker->ChangeColor(_currentHitmarkerInfo->GraphicsInfo.NormalColor);
    gun->Launcher().Launched.Add(this, &UIGameCrosshairView::OnLaunched);
}

void UIGameCrosshairView::OnLaunched() {
    _crosshair->AddSpringForce(_currentCrosshairInfo->ScaleInfo.ItemUseScaleForce);
}

void UIGameCrosshairView::OnDamageApplied(player::IDamageable& damageable, const player::Damage&) {
    // A hit is confirmed only while the crosshair itself may be seen, so none shows in slow
    // motion, or when aiming a gun whose config hides the crosshair.
    if (!LayersKeys::IMPORTANT_MASK().Contains(damageable.Layer()) || !IsCrosshairVisible()) return;
    // Each hit moves the deadline on. With 0.5 s, a hit at 10.0 sets 10.5, and a second at 10.3
    // extends it to 10.8; the first update past that hides the marker.
    _hitmarkerTimestamp = Time::Now() + _hitmakerHidingCooldown;
    _hitmarker->EnableCrosshair(true, false);
}

bool UIGameCrosshairView::IsCrosshairVisible() const {
    // Slow motion is tested first, so it hides the crosshair even for a gun that shows it when
    // aiming.
    if (_slowMotionPlayer && _slowMotionPlayer->IsPlaying()) return false;
    // Without an actor the player counts as not aiming, which leaves the crosshair visible.
    const bool isAiming = _player.Actor() && _player.Actor()->AimController().IsAiming();
    return !isAiming || (_currentCrosshairInfo && _currentCrosshairInfo->GraphicsInfo.ShowWhenAiming);
}

void UIGameCrosshairView::UpdateVisibility() { _crosshair->EnableCrosshair(IsCrosshairVisible(), false); }

} // namespace ui
