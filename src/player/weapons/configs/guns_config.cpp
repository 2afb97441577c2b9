#include "player/weapons/configs/guns_config.h"

#include <map>
#include <stdexcept>

#include "foundation/sounds/sound_id.h"
#include "player/weapons/configs/projectile_weapon_info.h"
#include "player/weapons/configs/weapon_config.h"

namespace player {

ENGINE_REGISTER(GunsConfig)

WeaponConfig& GunsConfig::GetGunConfig(EWeaponId gunId) const {
    for (const Ref<WeaponConfig>& config : _configs) {
        if (config->GunId() == gunId) return *config;
    }
    const std::string name(EnumName(gunId));
    throw std::invalid_argument(name.empty() ? std::to_string(static_cast<int>(gunId)) : name);
}

void GunsConfig::Validate() const {
    for (const auto& [id, name] : ENUMERATORS<EWeaponId>) {
        const auto count = std::ranges::count(_configs, id, [](const auto& config) { return config->GunId(); });
        Require(id == EWeaponId::NONE || count == 1, fmt::format("{} must be listed exactly once", name));
    }
    // A player tells the guns apart by ear, and the mixer limits the plays of each sound.
    std::map<std::string, EWeaponId, std::less<>> shots;
    for (const Ref<WeaponConfig>& config : _configs) {
        std::string sound = config->WeaponInfo().Shooting.ShootAudio.SoundGroup;
        Require(foundation::SoundIdAttribute::IsInLibrary(sound),
                fmt::format("{} fires with the shot sound \"{}\", which configs/sound_library lacks: add the gun to "
                            "GUN_PITCHES of art/sounds/library.py and run art/build sounds --library",
                            EnumName(config->GunId()), sound));
        std::ranges::transform(sound, sound.begin(), [](unsigned char letter) { return std::tolower(letter); });
        const auto [first, isNew] = shots.emplace(sound, config->GunId());
        Require(isNew, fmt::format("{} fires with the shot sound \"{}\" of {}: give each gun a sound of its own",
                                   EnumName(config->GunId()), sound, EnumName(first->second)));
    }
}

} // namespace player
