#include "foundation/sounds/ui_sounds_config.h"

#include "foundation/sounds/sound_id.h"

namespace foundation {

ENGINE_REGISTER(UISoundsConfig)

std::string_view UISoundsConfig::GetSound(UIEventType type) const {
    const SoundConfig* config = Find(type);
    return config ? config->_sound : std::string_view();
}

float UISoundsConfig::GetVolume(UIEventType type) const {
    const SoundConfig* config = Find(type);
    return config ? _volume * config->Volume : 0;
}

void UISoundsConfig::Validate() const {
    for (const SoundConfig& config : _soundsConfigs) {
        Require(
            !SoundIdAttribute::NamesSound(config._sound) || SoundIdAttribute::IsInLibrary(config._sound),
            fmt::format("{} plays \"{}\", which configs/sound_library lacks", EnumName(config.Type), config._sound));
    }
}

const UISoundsConfig::SoundConfig* UISoundsConfig::Find(UIEventType type) const {
    const auto found = std::ranges::find(_soundsConfigs, type, &SoundConfig::Type);
    return found == _soundsConfigs.end() ? nullptr : &*found;
}

} // namespace foundation
