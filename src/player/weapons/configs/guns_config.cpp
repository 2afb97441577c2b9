/*
 * Finds a gun's config by its id and checks that the list as a whole fits together. The lookup
 * scans the list and returns the first match, so a second config with the same id could never be
 * reached. Validate therefore demands one config for each id but NONE, no id twice, and a
 * different shot sound for each gun.
 */
#include "player/weapons/configs/guns_config.h"

#include <map>
#include <stdexcept>

#include "engine/core/format.h"
#include "player/weapons/configs/projectile_weapon_info.h"
#include "player/weapons/configs/weapon_config.h"

namespace player {

ENGINE_REGISTER(GunsConfig)

WeaponConfig& GunsConfig::GetGunConfig(EWeaponId gunId) const {
    for (const Ref<WeaponConfig>& config : _configs) {
        if (config->GunId() == gunId) return *config;
    }
    // An id without an enumerator has no name, so the exception carries its number instead.
    const std::string name(EnumName(gunId));
    throw std::invalid_argument(name.empty() ? std::to_string(static_cast<int>(gunId)) : name);
}

void GunsConfig::Validate() const {
    std::vector<std::string> unlisted;
    for (const auto& [id, name] : ENUMERATORS<EWeaponId>) {
        const auto gives = [id](const Ref<WeaponConfig>& config) { return config->GunId() == id; };
        if (id != EWeaponId::NONE && std::ranges::none_of(_configs, gives)) unlisted.emplace_back(name);
    }
    // Built before the search for duplicates so that one message can tell both: a copied config
    // whose _gunId was not changed often leaves another id without a config.
    const std::string without = unlisted.empty() ? "" : ", and no config is listed for " + Join(unlisted, ", ");
    std::map<EWeaponId, const WeaponConfig*> configs;
    for (const Ref<WeaponConfig>& config : _configs) {
        // When the id is already taken, emplace keeps the earlier entry and returns it, so both
        // configs can be named.
        const auto [first, isNew] = configs.emplace(config->GunId(), config.Get());
        // The same asset listed twice is told apart from two assets that share an id, which the
        // next check reports.
        Require(isNew || first->second != config, fmt::format("{} is listed twice", config->Path()));
        Require(isNew, fmt::format("{} and {} both have the _gunId {}{}", first->second->Path(), config->Path(),
                                   EnumName(config->GunId()), without));
    }
    Require(unlisted.empty(), fmt::format("no config is listed for {}", Join(unlisted, ", ")));
    // A player tells the guns apart by ear, and the mixer limits the plays of each sound.
    std::map<std::string, EWeaponId, std::less<>> shots;
    for (const Ref<WeaponConfig>& config : _configs) {
        // Lower case makes names that differ only in their capitals count as one sound.
        const std::string sound = ToLower(config->WeaponInfo().Shooting.ShootAudio.SoundGroup);
        const auto [first, isNew] = shots.emplace(sound, config->GunId());
        Require(isNew, fmt::format("{} fires with the shot sound \"{}\" of {}: give each gun a sound of its own",
                                   EnumName(config->GunId()), sound, EnumName(first->second)));
    }
}

} // namespace player
