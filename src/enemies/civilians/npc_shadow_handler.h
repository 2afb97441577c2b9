/*
 * Ties a shadow target to the life of its owner: on from Initialize, renewed at each rebirth, and
 * off at Dispose. All changes pass through SetShadowActive, which copes with a missing target.
 */
#pragma once

#include "prelude.h"

namespace game {
class Health;
} // namespace game

namespace ui {
class ShadowTarget;
} // namespace ui

namespace enemies {

/// Registers a civilian's blob shadow afresh at each rebirth.
class NpcShadowHandler final : public Object, public IInitializable, public IDisposable {
public:
    struct Config {
        Ref<ui::ShadowTarget> _shadowTarget;

        ENGINE_RECORD(Config, (_shadowTarget))
    };

    NpcShadowHandler(game::Health& health, const Config& config) : _health(health), _config(config) {}

    void Initialize() override;
    void Dispose() override { SetShadowActive(false); }

    // May be null, as the config need not name a target.
    Ref<ui::ShadowTarget> GetCurrentShadowTarget() const { return _config._shadowTarget; }
    void ResetShadows();

private:
    void SetShadowActive(bool isActive);

    game::Health& _health;
    Config _config;
};

} // namespace enemies
