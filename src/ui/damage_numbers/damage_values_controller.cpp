/*
 * Buffers the summarizer's hits and raises them again in LateTick.
 */
#include "ui/damage_numbers/damage_values_controller.h"

#include "player/damage/damage_summarizer.h"
#include "player/health/player_effects_remote_config.h"

namespace ui {

void DamageValuesController::Initialize() { _damageSummarizer.Damaged.Add(this, &DamageValuesController::OnDamaged); }

void DamageValuesController::Dispose() {
    _damageSummarizer.Damaged.RemoveAll(this);
    _damages.clear();
}

void DamageValuesController::OnDamaged(const DamageValueModel& model) {
    // The flag is read as the hit arrives, so switching it off later does not withdraw hits
    // already collected.
    if (_remoteConfig.IsDamageNumbersActive()) _damages.push_back(model);
}

void DamageValuesController::LateTick() {
    // Handed over through a second list, so that both keep their room.
    std::swap(_damages, _raised);
    // A hit that a listener causes here goes into _damages, not into the list being walked, and
    // waits for the next LateTick.
    for (const DamageValueModel& model : _raised) Damaged(model);
    _raised.clear();
}

} // namespace ui
