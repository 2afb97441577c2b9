/*
 * Takes number views from the pool and gives them back after they have played or when the game
 * stops being active. The two classes share only the Spawned event.
 */
#include "ui/damage_numbers/damage_values_views_spawner.h"

#include "engine/scene/pools.h"
#include "game/flow/game_controller.h"
#include "ui/damage_numbers/ui_damage_value_view.h"

namespace ui {

UIDamageValueView& DamageValuesViewsSpawner::Spawn(const UIDamageValueView& original, Transform& parent) {
    UIDamageValueView& view = *Pools::Spawn(original, parent);
    // Raised before the view is returned, so the despawner is already listening to Played when the
    // caller gets to play it.
    Spawned(view);
    return view;
}

void DamageValuesViewsDespawner::Initialize() {
    _gameController.GameActiveChanged.Add(this, &DamageValuesViewsDespawner::OnGameActiveChanged);
    _damageValuesViewsSpawner.Spawned.Add(this, &DamageValuesViewsDespawner::OnSpawned);
}

void DamageValuesViewsDespawner::Dispose() {
    _gameController.GameActiveChanged.RemoveAll(this);
    _damageValuesViewsSpawner.Spawned.RemoveAll(this);
}

void DamageValuesViewsDespawner::OnSpawned(UIDamageValueView& view) {
    _views.emplace_back(view);
    view.Played.Add(this, &DamageValuesViewsDespawner::Despawn);
}

void DamageValuesViewsDespawner::OnGameActiveChanged(bool isActive) {
    if (isActive) return;
    // The list is emptied first, because Despawn erases from _views and would otherwise change the
    // list being walked.
    for (const auto& view : std::exchange(_views, {})) {
        if (view) Despawn(*view);
    }
}

void DamageValuesViewsDespawner::Despawn(UIDamageValueView& view) {
    // Must come before the pool call: the view raises Played when it is disabled, which would lead
    // back in here. It also keeps a reused view from being subscribed twice.
    view.Played.RemoveAll(this);
    std::erase(_views, &view);
    Pools::Despawn(view.GetObject());
}

} // namespace ui
