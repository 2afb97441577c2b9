/*
 * Keeps the player's vibration switch in the preferences and lets haptic requests through to the
 * wrapper only while it is on. The haptic set for startup takes the same path, so it too respects
 * the switch.
 */
#include "foundation/haptics/vibrations_controller.h"

#include "engine/system/haptics.h"
#include "engine/system/preferences.h"
#include "foundation/haptics/vibrations_wrapper.h"

namespace foundation {

ENGINE_REGISTER(VibrationsConfig)

namespace {

constexpr std::string_view VIBRATION_ENABLED = "vibrations_on";

} // namespace

// The default counts only while nothing is stored: a default of true reads as 1, which is on, but
// a stored 0 still gives off.
VibrationsData::VibrationsData(bool isVibrationEnabledByDefault)
    : _isVibrationEnabled(Preferences::GetInt(VIBRATION_ENABLED, isVibrationEnabledByDefault) == 1) {}

void VibrationsData::SetVibrationEnabled(bool isEnabled, bool autoSave) {
    _isVibrationEnabled = isEnabled;
    Preferences::SetInt(VIBRATION_ENABLED, isEnabled);
    if (autoSave) Save();
}

void VibrationsData::Save() const { Preferences::Save(); }

VibrationsController::VibrationsController(const VibrationsConfig& config, VibrationsData& data,
                                           IVibrationsWrapper* wrapper)
    : _config(config), _data(data), _wrapper(wrapper) {}

// Stored first, so listeners to the event already see the new state.
void VibrationsController::SetVibrationEnabled(bool isEnabled) {
    _data.SetVibrationEnabled(isEnabled, true);
    VibrationEnabledChanged(isEnabled);
}

bool VibrationsController::IsSupport() const { return _wrapper && _wrapper->IsSupported(); }
// IsSupport comes first because it also rules out a null wrapper.
bool VibrationsController::IsHapticsSupport() const { return IsSupport() && _wrapper->IsHapticsSupported(); }

void VibrationsController::Vibrate(EVibrationId vibrationId) {
    // NONE is dropped here, since a wrapper may vibrate for any id.
    if (IsEnabled() && vibrationId != EVibrationId::NONE && _wrapper) _wrapper->Haptic(vibrationId);
}

void VibrationsController::Vibrate() { Haptics::Vibrate(); }

void VibrationsInstaller::InstallBindings(Container& container) {
    container.Bind<VibrationsData>().With(_config.IsVibrationEnabledByDefault());
    container.Bind<VibrationsConfig>().FromCopyOf(_config);
    container.Bind<VibrationsController>().AsInterfacesAndSelf();
}

} // namespace foundation
