#pragma once

#include "foundation/haptics/vibration_id.h"

namespace foundation {

class IVibrationsWrapper;

/// How vibration starts out.
class VibrationsConfig final : public Asset {
public:
    EVibrationId PlayHapticOnInit() const { return _playHapticOnInit; }
    bool IsVibrationEnabledByDefault() const { return _isVibrationEnabledByDefault; }

private:
    EVibrationId _playHapticOnInit = EVibrationId::NONE;
    bool _isVibrationEnabledByDefault = false;

    ENGINE_ASSET(VibrationsConfig, (Asset), (_playHapticOnInit, _isVibrationEnabledByDefault))
};

/// The player's vibration switch, as it is stored.
class VibrationsData final : public Object {
public:
    explicit VibrationsData(bool isVibrationEnabledByDefault);

    bool IsVibrationEnabled() const { return _isVibrationEnabled; }
    void SetVibrationEnabled(bool isEnabled, bool autoSave);
    void Save() const;

private:
    bool _isVibrationEnabled;
};

/// Plays haptic feedback while the player's switch is on.
class VibrationsController final : public Object, public IInitializable {
public:
    Event<bool> VibrationEnabledChanged;

    VibrationsController(const VibrationsConfig& config, VibrationsData& data, IVibrationsWrapper* wrapper);

    void Initialize() override { Vibrate(_config.PlayHapticOnInit()); }

    bool IsEnabled() const { return _data.IsVibrationEnabled(); }
    void SetVibrationEnabled(bool isEnabled);
    bool IsSupport() const;
    bool IsHapticsSupport() const;

    void Vibrate(EVibrationId vibrationId);
    /// The device's plain vibration, whatever the switch says.
    void Vibrate();

private:
    const VibrationsConfig& _config;
    VibrationsData& _data;
    IVibrationsWrapper* _wrapper;
};

/// Binds the VibrationsController with its config and data.
class VibrationsInstaller final : public Installer {
public:
    explicit VibrationsInstaller(const VibrationsConfig& config) : _config(config) {}

    void InstallBindings(Container& container) override;

private:
    const VibrationsConfig& _config;
};

} // namespace foundation
