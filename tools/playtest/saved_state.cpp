#include "saved_state.h"

#include "engine/system/preferences.h"
#include "meta/skins/catalog.h"
#include "meta/skins/weapon_skin.h"

namespace playtest {

using namespace engine;

namespace {

/// The store's catalogs of guns, by the ids under which they keep their state.
constexpr std::pair<const char*, const char*> GUN_CATALOGS[] = {{"Weapons", "configs/skins/weapons"},
                                                                {"Weapons_Sniper", "configs/skins/sniper_weapons"}};

} // namespace

void PrepareSavedState(std::optional<int> level, const std::string& weapon) {
    if (level) Preferences::SetInt("saved_level_num", *level);
    if (weapon.empty()) return;
    const std::optional<player::EWeaponId> id = ParseEnum<player::EWeaponId>(weapon);
    if (!id) throw std::invalid_argument(fmt::format("there is no weapon {}", weapon));
    // Only the catalog that lists the gun may store it as current: any other would take it for a skin that is gone.
    bool isListed = false;
    for (const auto& [catalog, path] : GUN_CATALOGS) {
        for (const Ref<meta::ISkin>& skin : Assets::Load<meta::Catalog>(path).Skins()) {
            const meta::WeaponSkin* gun = skin->Cast<meta::WeaponSkin>();
            if (!gun || gun->GunId() != *id) continue;
            Preferences::SetString(fmt::format("{}_current_skin", catalog), skin->Id());
            Preferences::SetInt(fmt::format("{}_a_skin__{}", catalog, skin->Id()), 1);
            isListed = true;
        }
    }
    if (!isListed) throw std::invalid_argument(fmt::format("the store lists no weapon {}", weapon));
    Preferences::SetString("weapons_init_first_skin_Weapons", weapon);
}

} // namespace playtest
