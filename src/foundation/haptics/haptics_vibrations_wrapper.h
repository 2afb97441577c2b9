#pragma once

#include "engine/system/haptics.h"
#include "foundation/haptics/vibrations_wrapper.h"

namespace foundation {

/// Plays the engine's haptic presets, or the plain vibration on a device that has none.
class HapticsVibrationsWrapper final : public Object, public IVibrationsWrapper {
public:
    static EHapticPreset ConvertVibrationId(EVibrationId vibrationId);

    bool IsSupported() const override { return true; }
    bool IsHapticsSupported() const override { return Haptics::IsSupported(); }
    void Haptic(EVibrationId vibrationId) override;
    void Vibrate() { Haptics::Vibrate(); }

    ENGINE_CLASS(HapticsVibrationsWrapper, (IVibrationsWrapper))
};

/// Binds the HapticsVibrationsWrapper.
class HapticsVibrationsInstaller final : public Installer {
public:
    void InstallBindings(Container& container) override;
};

} // namespace foundation
