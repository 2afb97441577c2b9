#pragma once

namespace engine {

enum class EHapticPreset {
    None = -1,
    Selection,
    Success,
    Warning,
    Failure,
    LightImpact,
    MediumImpact,
    HeavyImpact,
    RigidImpact,
    SoftImpact,
};

/// The device's vibration motor. Without one every call does nothing.
namespace Haptics {

bool IsSupported();
void Play(EHapticPreset preset);
/// The plain, long buzz.
void Vibrate();

} // namespace Haptics
} // namespace engine
