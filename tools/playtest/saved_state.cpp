#include "saved_state.h"

#include "engine/system/preferences.h"
#include "player/weapons/configs/weapon_config.h"

namespace playtest {

using namespace engine;

void PrepareSavedState(std::optional<int> level, const std::string& weapon) {
    if (level) Preferences::SetInt("saved_level_num", *level);
    if (weapon.empty()) return;
    if (!ParseEnum<player::EWeaponId>(weapon))
        throw std::invalid_argument(fmt::format("there is no weapon {}", weapon));
    // The catalog that lacks the gun falls back on its default.
    for (const char* catalog : {"Weapons", "Weapons_Sniper"}) {
        Preferences::SetString(fmt::format("{}_current_skin", catalog), weapon);
        Preferences::SetInt(fmt::format("{}_a_skin__{}", catalog, weapon), 1);
    }
    Preferences::SetString("weapons_init_first_skin_Weapons", weapon);
}

} // namespace playtest
