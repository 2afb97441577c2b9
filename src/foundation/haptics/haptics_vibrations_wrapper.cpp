/*
 * Translates the game's vibration ids into engine presets and plays them, falling back to the
 * plain vibration where haptics are unsupported.
 */
#include "foundation/haptics/haptics_vibrations_wrapper.h"

namespace foundation {

EHapticPreset HapticsVibrationsWrapper::ConvertVibrationId(EVibrationId vibrationId) {
    switch (vibrationId) {
        case EVibrationId::SELECTION: return EHapticPreset::Selection;
        case EVibrationId::WARNING: return EHapticPreset::Warning;
        case EVibrationId::FAILURE: return EHapticPreset::Failure;
        case EVibrationId::LIGHT_IMPACT: return EHapticPreset::LightImpact;
        case EVibrationId::MEDIUM_IMPACT: return EHapticPreset::MediumImpact;
        case EVibrationId::HEAVY_IMPACT: return EHapticPreset::HeavyImpact;
        case EVibrationId::RIGID_IMPACT: return EHapticPreset::RigidImpact;
        case EVibrationId::SUCCESS:
        case EVibrationId::SOFT_IMPACT: return EHapticPreset::SoftImpact;
        // With no default case, a compiler can warn about an id that is missing here. NONE and
        // unlisted values end as the None preset.
        case EVibrationId::NONE: break;
    }
    return EHapticPreset::None;
}

// Without haptics the id is ignored and each call vibrates alike, so NONE must be filtered
// earlier, as VibrationsController::Vibrate does.
void HapticsVibrationsWrapper::Haptic(EVibrationId vibrationId) {
    if (IsHapticsSupported()) {
        Haptics::Play(ConvertVibrationId(vibrationId));
    } else {
        Vibrate();
    }
}

void HapticsVibrationsInstaller::InstallBindings(Container& container) {
    container.Bind<HapticsVibrationsWrapper>().AsInterfaces().Eager();
}

} // namespace foundation
