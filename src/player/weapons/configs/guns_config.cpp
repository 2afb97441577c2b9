#include "player/weapons/configs/guns_config.h"

#include <stdexcept>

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
}

} // namespace player
