#pragma once

#include "foundation/sounds/sound_id.h"
#include "prelude.h"

namespace foundation {

/// The sound groups of the interface.
class UISoundsConfig final : public Asset {
public:
    enum class UIEventType { ButtonClick, GunUpgrade, GunStar };
    ENGINE_NESTED_ENUM(UIEventType, ButtonClick, GunUpgrade, GunStar)

    /// Empty, and 0, for an event without an entry.
    std::string_view GetSound(UIEventType type) const;
    float GetVolume(UIEventType type) const;

private:
    struct SoundConfig {
        UIEventType Type = UIEventType::ButtonClick;
        SoundId _sound;
        float Volume = 1;

        ENGINE_RECORD(SoundConfig, (Type, _sound, Volume))
    };

    const SoundConfig* Find(UIEventType type) const;

    float _volume = 1;
    std::vector<SoundConfig> _soundsConfigs;

    ENGINE_ASSET(UISoundsConfig, (Asset), (_volume, _soundsConfigs))
};

} // namespace foundation
