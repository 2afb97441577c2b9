/*
 * Keeps hit points between 0 and the maximum and announces each change. Damage may end in death,
 * after which only ResetData brings the owner back.
 */
#include "game/health/health.h"

namespace game {

ENGINE_REGISTER(HealthComponentInstaller)

void Health::ResetData() {
    _model.MaxAmount = _config.MaxAmount();
    // The maximum must be set first, because SetAmount clamps to it.
    SetAmount(MaxAmount());
    _model.IsDied = false;
    Reborn();
}

void Health::AddDamage(float damage) {
    if (IsDied()) return;
    SetAmount(CurrentAmount() - damage);
    Damaged(CurrentAmount(), damage);
    // Asked again, because a Damaged handler may have healed the owner or already caused the
    // death.
    if (IsDied() || CurrentAmount() > 0) return;
    _model.IsDied = true;
    Died();
}

void Health::AddHeal(float amount) {
    if (IsDied()) return;
    SetAmount(CurrentAmount() + amount);
    Healed(CurrentAmount(), amount);
}

void Health::SetAmount(float value) {
    value = Math::Clamp(value, 0, MaxAmount());
    if (Math::Approximately(value, CurrentAmount())) return;
    _model.CurrentAmount = value;
    AmountChanged(value);
}

void HealthComponentInstaller::InstallBindings(Container& container) {
    container.Bind<Health>().AsInterfacesAndSelf().With(_config).Eager();
    container.Bind<HealthModel>().WhenInjectedInto<Health>();
}

} // namespace game
