#pragma once

#include <vector>

#include "player/damage/damageable.h"
#include "ui/damage_numbers/damage_value_model.h"
#include "ui/damage_numbers/damage_value_summarize_config.h"

namespace game {
class LevelsController;
}

namespace player {

class DamageApplier;
class PlayerEffectsRemoteConfig;

/// Turns landed hits into requests for damage numbers; the pellets that strike one zombie become one number.
class DamageSummarizer final : public Object, public IInitializable, public ILateTickable, public IDisposable {
public:
    Event<const ui::DamageValueModel&> Damaged;

    DamageSummarizer(DamageApplier& damageApplier, const ui::DamageValueSummarizeConfig& summarizeConfig,
                     LayerMask damageLayerMask, PlayerEffectsRemoteConfig& remoteConfig,
                     game::LevelsController& levelsController);

    void Initialize() override;
    void LateTick() override;
    void Dispose() override;

    bool IsActive() const;

private:
    /// The sum of some hits on one zombie.
    struct DamagesInfo {
        int TargetId = 0;
        int count = 0;
        /// Its position is the sum of all.
        ui::DamageValueModel total{};

        void AddDamage(const ui::DamageValueModel& damage);
        ui::DamageValueModel GetSummarizedDamage() const;
    };

    /// The hits that one damager has in flight towards one zombie.
    struct PlannedDamagesInfo {
        int DamagerId = 0;
        DamagesInfo damages;
        std::vector<int> pendingIds;
        bool isShown = false;
    };

    void OnDamagePlanned(IDamageable& damageable, const Damage& damage);
    void OnDamageApplied(IDamageable& damageable, const Damage& damage);
    void OnLevelUnloaded() { _plannedDamages.clear(); }

    bool IsShown(const IDamageable& damageable) const;
    /// The zombie for which the hit is summed, if it is.
    std::optional<int> SummedTarget(IDamageable& damageable, const Damage& damage) const;
    void Collect(IDamageable& damageable, const Damage& damage);
    PlannedDamagesInfo* FindGroup(int damagerId, int targetId);
    DamagesInfo& BucketOf(int targetId);

    DamageApplier& _damageApplier;
    ui::DamageValueSummarizeConfig _summarizeConfig;
    LayerMask _damageLayerMask;
    PlayerEffectsRemoteConfig& _remoteConfig;
    game::LevelsController& _levelsController;
    // Of this frame.
    std::vector<ui::DamageValueModel> _damages;
    std::vector<DamagesInfo> _summarizedDamages;
    std::vector<ui::DamageValueModel> _raisedDamages;
    std::vector<DamagesInfo> _raisedSummaries;
    std::vector<PlannedDamagesInfo> _plannedDamages;
};

} // namespace player
