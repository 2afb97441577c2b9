/*
 * Hands out the selected gun of the level's catalog and passes on later changes of selection.
 * Asking for a catalog makes it the active one, and from then on only weapon skins selected in
 * that catalog reach the listeners. A request for the weapons catalog may first swap the default
 * gun for a remotely configured one. Changes are heard only between Initialize and Dispose.
 */
#include "player/loadout/player_guns_skins_controller.h"

#include "engine/system/preferences.h"
#include "game/levels/level_config.h"
#include "meta/skins/catalog.h"
#include "meta/skins/skin_state.h"
#include "meta/skins/skin_system.h"
#include "meta/skins/weapon_skin.h"
#include "player/weapons/configs/weapons_remote_configs.h"

namespace player {

PlayerGunsSkinsController::PlayerGunsSkinsController(meta::SkinSystem& skinSystem, meta::SkinState& skinState,
                                                     WeaponsRemoteConfigs& weaponsRemoteConfigs)
    : _skinSystem(skinSystem), _skinState(skinState), _weaponsRemoteConfigs(weaponsRemoteConfigs) {}

void PlayerGunsSkinsController::Initialize() {
    _skinSystem.ActiveSkinChanged.Add(this, &PlayerGunsSkinsController::OnActiveSkinChanged);
}

void PlayerGunsSkinsController::Dispose() { _skinSystem.ActiveSkinChanged.RemoveAll(this); }

Ref<meta::WeaponSkin> PlayerGunsSkinsController::GetActiveSkinFromCatalog(const std::string& catalogId) {
    // Stored even when the lookup below fails, and before the swap, so that a change raised during
    // it is already judged by this catalog.
    _activeCatalog = catalogId;
    meta::Catalog* catalog = _skinSystem.GetCatalogFromId(catalogId);
    if (!catalog) return {};
    // Goes before Current() is read, so that a swapped-in gun is the one returned.
    if (catalogId == game::LevelConfig::GunsCatalogsKeys::WEAPONS) CheckAndSetFirstWeapon(*catalog);
    return catalog->Current().As<meta::WeaponSkin>();
}

/// Once in a player's life, swaps the default gun for the one that the remote values name.
void PlayerGunsSkinsController::CheckAndSetFirstWeapon(meta::Catalog& catalog) {
    const std::string key = "weapons_init_first_skin_" + catalog.Id();
    if (Preferences::HasKey(key)) return;

    const std::string firstId = _weaponsRemoteConfigs.First();
    // No key is written here or at the two warnings, so the swap is tried again on the next
    // request.
    if (firstId.empty()) return Log::Info("PlayerGunsSkinsController->Initialize->First skin id is not set ");
    const meta::ISkin* defaultSkin = catalog.TryGetDefaultSkin();
    if (!defaultSkin) return Log::Warning("PlayerGunsSkinsController->Initialize->Default skin can't be found");
    // A player who already holds another gun keeps it, and writing the key rules out a later swap.
    if (catalog.Current() != defaultSkin) return Preferences::SetString(key, defaultSkin->Id());

    meta::ISkin* first = catalog.TryGetSkinById(firstId);
    if (!first)
        return Log::Warning("PlayerGunsSkinsController->Initialize->Skin with id ['{}'] can't be found", firstId);
    _skinState.SetAvailable(*first, true, "DEFAULT");
    _skinState.SetCurrent(*first);
    Preferences::SetString(key, firstId);
}

void PlayerGunsSkinsController::OnActiveSkinChanged(meta::Catalog& catalog, meta::ISkin& skin) {
    meta::WeaponSkin* weapon = skin.Cast<meta::WeaponSkin>();
    if (weapon && catalog.Id() == _activeCatalog) ActiveSkinChanged(*weapon);
}

} // namespace player
