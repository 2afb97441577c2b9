#pragma once

#include "prelude.h"

namespace game {
class GameController;
} // namespace game

namespace ui {

class UIDamageValueView;

/// Takes number views from their pool.
class DamageValuesViewsSpawner final : public Object {
public:
    Event<UIDamageValueView&> Spawned;

    UIDamageValueView& Spawn(const UIDamageValueView& original, Transform& parent);
};

/// Gives number views back when they have played, and all of them when the run ends.
class DamageValuesViewsDespawner final : public Object, public IInitializable, public IDisposable {
public:
    DamageValuesViewsDespawner(game::GameController& gameController, DamageValuesViewsSpawner& spawner)
        : _gameController(gameController), _damageValuesViewsSpawner(spawner) {}

    void Initialize() override;
    void Dispose() override;

private:
    void OnSpawned(UIDamageValueView& view);
    void OnGameActiveChanged(bool isActive);
    void Despawn(UIDamageValueView& view);

    game::GameController& _gameController;
    DamageValuesViewsSpawner& _damageValuesViewsSpawner;
    std::vector<Ref<UIDamageValueView>> _views;
};

} // namespace ui
