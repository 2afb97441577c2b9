/*
 * Draws the damage numbers, spacing them out in time. Each hit from the controller that can be
 * drawn gets a view at once, set up with the look for its multiplier and the drift of the gun or
 * of explosions. The view then waits in _views until a single routine plays it, in order of
 * arrival. Disabling this view or the end of the game's active state stops the routine and empties
 * the queue. Construct must run before OnEnable, which uses the controller and the player spawner.
 */
#include "ui/damage_numbers/ui_damage_values_view.h"

#include "engine/render/camera.h"
#include "foundation/cameras/cameras_controller.h"
#include "foundation/math/values_beautifier.h"
#include "game/flow/game_controller.h"
#include "game/flow/player_spawner.h"
#include "player/weapons/configs/weapon_config.h"
#include "player/weapons/weapon.h"
#include "ui/damage_numbers/damage_value_view_config.h"
#include "ui/damage_numbers/damage_values_behavior_config.h"
#include "ui/damage_numbers/damage_values_controller.h"
#include "ui/damage_numbers/damage_values_views_spawner.h"
#include "ui/damage_numbers/ui_damage_value_view.h"

namespace ui {

ENGINE_REGISTER(UIDamageValuesView)

void UIDamageValuesView::Construct(DamageValuesController& controller, const DamageValuesInstaller::Config& config,
                                   foundation::CamerasController& camerasController, game::PlayerSpawner& playerSpawner,
                                   game::GameController& gameController, DamageValuesViewsSpawner& spawner) {
    _controller = controller;
    _config = config;
    _camerasController = camerasController;
    _playerSpawner = playerSpawner;
    _damageValuesViewsSpawner = spawner;
    // Hooked up ahead of the Start in OnEnable, so that a gun reported from there on is heard.
    _player.GunChanged.Add(this, &UIDamageValuesView::OnGunChanged);
    gameController.GameActiveChanged.Add(this, &UIDamageValuesView::OnGameActiveChanged);
}

void UIDamageValuesView::Validate() const { Require(_viewsParent, "_viewsParent is missing"); }

void UIDamageValuesView::OnEnable() {
    _controller->Damaged.Add(this, &UIDamageValuesView::OnDamaged);
    _player.Start(*_playerSpawner);
}

void UIDamageValuesView::OnDisable() {
    // The controller may already be gone when this view is disabled.
    if (_controller) _controller->Damaged.RemoveAll(this);
    _player.Stop();
    ClearQueue();
}

// The despawner takes every view back at this moment, those in the queue too.
void UIDamageValuesView::OnGameActiveChanged(bool isActive) {
    if (!isActive) ClearQueue();
}

void UIDamageValuesView::OnGunChanged() {
    // Null with no gun in hand, which OnDamaged takes as a reason to draw nothing.
    _damageValuesBehaviorConfig = _player.Gun() ? &_player.Gun()->Config().GetDamageValuesBehaviorConfig() : nullptr;
}

void UIDamageValuesView::OnDamaged(const DamageValueModel& model) {
    // The game camera comes with the player's actor, which spawns after this view is enabled, so it is looked up at
    // each hit rather than kept from the enabling. A hit before there is a camera, or with no gun in hand to pace the
    // numbers, is not drawn.
    const Ref<Camera> camera = _camerasController->TryGetCamera(foundation::ECameraId::GAME);
    if (!camera || !_damageValuesBehaviorConfig) return;
    UIDamageValueView& view = _damageValuesViewsSpawner->Spawn(*_config.ItemViewTemplate, *_viewsParent);
    view.Setup(*camera, MakeViewData(model));
    // Queued before the routine starts, since the routine ends as soon as it finds the queue
    // empty.
    _views.emplace_back(view);
    if (!_showViewRoutine) _showViewRoutine = StartRoutine(ShowViewsRoutine());
}

DamageValueViewData UIDamageValuesView::MakeViewData(const DamageValueModel& model) {
    const bool isExplosion = model.DamageType == player::EDamageType::Explosion;
    // Not const, because GetDeltaPosition below moves the pattern on; it must be called just once
    // per number or steps are skipped.
    DamageValuesBehaviorConfig& behavior = isExplosion ? *_config.ExplosionConfig : *_damageValuesBehaviorConfig;
    const DamageValueViewConfig& look = *_config.ViewConfig;
    const DamageMultiplierViewData row = look.GetDamageMultiplierViewData(model.DamageMultiplier);
    return {
        .Position = model.Position + Vector3(behavior.GetOffsetPosition(), 0),
        .DamageAmount = foundation::ValuesBeautifier::BeautifyDamage(model.DamageAmount),
        .TextColor = row.Color,
        .FontSize = row.FontSizeMultiplier * behavior.FontSize,
        .DeltaDuration = look.ShowDuration,
        .ScaleCurve = &look.GetNumbersScaleCurve(),
        .AlphaCurve = &look.GetNumbersAlphaCurve(),
        .DeltaPositionXCurve = &behavior.GetDeltaPositionXCurve(),
        .DeltaPosition = behavior.GetDeltaPosition(),
    };
}

Routine UIDamageValuesView::ShowViewsRoutine() {
    // Read once per run of the routine, so a gun change takes effect on the pace only after the
    // queue has run dry. Explosions are paced by the gun too.
    const float delay = _damageValuesBehaviorConfig->ShowDelay;
    while (!_views.empty()) {
        _views.front()->Play();
        _views.erase(_views.begin());
        // With a delay of 0.12, three hits in one frame show at about 0, 0.12 and 0.24 seconds.
        // The wait also follows the last number, so a hit that comes during it keeps the distance.
        // A delay of 0 plays the whole queue at once.
        if (!Math::Approximately(delay, 0)) co_await Seconds(delay);
    }
}

void UIDamageValuesView::ClearQueue() {
    // Only the queue forgets the views; returning them to the pool is left to the despawner.
    _showViewRoutine.Stop();
    _views.clear();
}

} // namespace ui
