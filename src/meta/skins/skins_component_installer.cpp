/*
 * Wires up the skin services and checks that the authored skin data fits together. InstallBindings
 * hands the catalogs to SkinSystem and the alert config to SkinsAlertActiveStates. Validate walks
 * the catalogs once to gather skin ids and guns, then uses the gathered ids to check the unlock
 * table, so the walk has to come first.
 */
#include "meta/skins/skins_component_installer.h"

#include <map>
#include <set>
#include <string>

#include "engine/core/format.h"
#include "game/levels/level_config.h"
#include "game/levels/levels_system_saver_loader.h"
#include "meta/skins/catalog.h"
#include "meta/skins/skin_state.h"
#include "meta/skins/skin_system.h"
#include "meta/skins/skins_alert_active_states.h"
#include "meta/skins/skins_level_config.h"
#include "meta/skins/weapon_skin.h"

namespace meta {

ENGINE_REGISTER(SkinsComponentInstaller)

void SkinsComponentInstaller::InstallBindings(Container& container) {
    container.BindInstance(_skinsLevelConfig);
    container.Bind<SkinSystem>().With(_catalogs).Eager();
    // The condition limits this binding to SkinState; other classes that ask for the same
    // interfaces don't get the levels' saver loader from here.
    container.Bind<game::LevelsSystemSaverLoader>().AsInterfaces().WhenInjectedInto<SkinState>();
    container.Bind<SkinState>().Eager();
    container.Bind<SkinsAlertActiveStates>().AsInterfacesAndSelf().With(_skinsAlertConfig).Eager();
}

void SkinsComponentInstaller::Validate() const {
    std::set<std::string> ids;
    // The store shows one cell for each skin of a gun, and sells the gun of the first.
    std::map<player::EWeaponId, const WeaponSkin*> guns;
    for (const Ref<Catalog>& catalog : _catalogs) {
        // The insert fails for an id that is already in the set, so an id repeated within a single
        // catalog is caught here too.
        for (const std::string& id : catalog->GetSkinsIds()) Require(ids.insert(id).second, id + " is in two catalogs");
        for (const Ref<ISkin>& skin : catalog->Skins()) {
            const auto* weapon = skin->Cast<WeaponSkin>();
            if (!weapon) continue;
            // When the gun is already in the map, emplace leaves the old entry alone and returns
            // it, which is how the message can name both skins. Skins of other kinds have been
            // skipped and may repeat freely.
            const auto [first, isNew] = guns.emplace(weapon->GunId(), weapon);
            Require(isNew, fmt::format("{} and {} are both skins of {}", first->second->Path(), weapon->Path(),
                                       EnumName(weapon->GunId())));
        }
    }
    // Each kind of level takes its guns from a catalog of its own.
    for (const std::string_view id :
         {game::LevelConfig::GunsCatalogsKeys::WEAPONS, game::LevelConfig::GunsCatalogsKeys::WEAPONS_SNIPERS}) {
        Require(
            std::ranges::any_of(_catalogs, [&](const Ref<Catalog>& catalog) { return catalog->AuthoredId() == id; }),
            fmt::format("levels take guns from the catalog {}, which is not among the _catalogs", id));
    }
    std::vector<std::string> lists;
    for (const Ref<Catalog>& catalog : _catalogs) lists.push_back(catalog->Path());
    for (const SkinLevelNumber& entry : _skinsLevelConfig->Skins()) {
        // The match is by id, not by object, against the ids of all catalogs together, so it
        // doesn't matter which catalog lists the skin.
        Require(ids.contains(entry.Skin()->Id()),
                fmt::format("{} unlocks {} at level {}, and no catalog lists that skin: add it to the _skins of {}",
                            _skinsLevelConfig->Path(), entry.Skin()->Path(), entry._levelNumber, Join(lists, " or ")));
    }
}

} // namespace meta
