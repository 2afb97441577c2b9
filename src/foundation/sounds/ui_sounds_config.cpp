/*
 * Looks up an interface event's sound and volume by a linear search of the entries, so of several
 * entries for one event the first wins.
 */
#include "foundation/sounds/ui_sounds_config.h"

namespace foundation {

ENGINE_REGISTER(UISoundsConfig)

std::string_view UISoundsConfig::GetSound(UIEventType type) const {
    const SoundConfig* config = Find(type);
    return config ? config->_sound : std::string_view();
}

float UISoundsConfig::GetVolume(UIEventType type) const {
    const SoundConfig* config = Find(type);
    // A shared volume of 0.5 and an entry's 0.8 give 0.4.
    return config ? _volume * config->Volume : 0;
}

const UISoundsConfig::SoundConfig* UISoundsConfig::Find(UIEventType type) const {
    const auto found = std::ranges::find(_soundsConfigs, type, &SoundConfig::Type);
    return found == _soundsConfigs.end() ? nullptr : &*found;
}

} // namespace foundation
