#pragma once

#include <span>
#include <vector>

#include "player/damage/damageable.h"

namespace foundation {
class SceneRoutinesRunner;
}
namespace game {
class LevelConfig;
class LevelsController;
} // namespace game

namespace player {

/// What a collider takes from a shot that passes through it.
struct DamageBlock {
    float damage = 0;
    float stamina = 0;
};

/// Queues every hit of the scene until it is due, so that listeners can look ahead before it lands.
class DamageApplier final : public Object, public IInitializable, public IDisposable {
public:
    /// The hit is in the queue already, aimed at the real target and scaled by its multiplier.
    Event<IDamageable&, const Damage&> DamagePlanned;
    Event<IDamageable&, const Damage&> DamageApplied;

    /// The owner behind a proxy, and then the unbroken protector in front of it.
    static IDamageable& GetRealDamageable(IDamageable& damageable);

    DamageApplier(foundation::SceneRoutinesRunner& routinesRunner, game::LevelsController& levelsController);

    void Initialize() override;
    void Dispose() override;

    /// True when the hit was queued. It lands at the end of this frame at the earliest.
    bool TryHit(IDamageable& damageable, Damage damage, bool ignoreMultiplier = false);
    /// Hits all and gives the strongest block among those that accepted; nothing only for an empty list.
    std::optional<DamageBlock> TryHit(std::span<IDamageable* const> damageables, const Damage& damage);
    float GetPlannedDamage(const IDamageable& damageable) const;

private:
    struct PlannedDamage {
        Ref<IDamageable> Damageable;
        /// Scaled by the multiplier already.
        player::Damage Damage;
        /// Seconds until the hit is due.
        float _damageTime = 0;
        /// Due in the check under way; those planned during it wait for the next.
        bool isDue = false;

        void DecDeltaTime(float dt) { _damageTime -= dt; }
        bool IsTimeToDamage() const { return _damageTime <= 0; }
    };

    Routine DelayedHitRoutine();
    void LandDueHits();
    void OnDamageReadyToApply(const PlannedDamage& planned);
    void OnLevelUnloaded(const game::LevelConfig& levelConfig);
    void Hit(IDamageable& damageable, const Damage& damage);
    void DropPlannedDamages();

    Ref<foundation::SceneRoutinesRunner> _routinesRunner;
    Ref<game::LevelsController> _levelsController;
    /// In planning order.
    std::vector<PlannedDamage> _plannedDamages;
    RoutineHandle _plannedDamagesRoutine;
};

class DamageInstaller final : public Installer {
public:
    void InstallBindings(Container& container) override;
};

} // namespace player
