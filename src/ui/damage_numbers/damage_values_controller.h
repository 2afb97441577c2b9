#pragma once

#include "prelude.h"
#include "ui/damage_numbers/damage_value_model.h"

namespace player {
class DamageSummarizer;
class PlayerEffectsRemoteConfig;
} // namespace player

namespace ui {

/// Collects a frame's requests for numbers while their remote flag is on, and hands them on in its late tick.
class DamageValuesController final : public Object, public IInitializable, public IDisposable, public ILateTickable {
public:
    Event<const DamageValueModel&> Damaged;

    DamageValuesController(player::DamageSummarizer& damageSummarizer, player::PlayerEffectsRemoteConfig& remoteConfig)
        : _damageSummarizer(damageSummarizer), _remoteConfig(remoteConfig) {}

    void Initialize() override;
    void Dispose() override;
    void LateTick() override;

private:
    void OnDamaged(const DamageValueModel& model);

    player::DamageSummarizer& _damageSummarizer;
    player::PlayerEffectsRemoteConfig& _remoteConfig;
    std::vector<DamageValueModel> _damages;
    std::vector<DamageValueModel> _raised;
};

} // namespace ui
