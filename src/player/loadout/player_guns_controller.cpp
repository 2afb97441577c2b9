/*
 * Loads the weapon template of a chosen skin and keeps one gun made from it. A request names a
 * skin directly or through the guns catalog of a level, is recorded in the preferences, and then
 * either reuses the loaded template or starts an asynchronous load. The requested skin is the
 * latest wish, while the loaded skin and template are what is in hand; the two differ while a load
 * is under way. Each path that succeeds ends in CreateGun, which raises GunChanged.
 */
#include "player/loadout/player_guns_controller.h"

#include "devtools/panel/dev_tool_controller.h"
#include "foundation/assets/assets_loader.h"
#include "game/levels/level_config.h"
#include "game/loading/levels_controller.h"
#include "game/record/game_prefs_controller.h"
#include "meta/skins/skin_state.h"
#include "meta/skins/skin_system.h"
#include "meta/skins/weapon_skin.h"
#include "player/loadout/player_guns_skins_controller.h"
#include "player/loadout/player_guns_skins_dev_tool.h"
#include "player/weapons/configs/weapons_remote_configs.h"
#include "player/weapons/weapon.h"

namespace player {

PlayerGunsController::PlayerGunsController(const Config& config, Container& container,
                                           PlayerGunsSkinsController& skinsController,
                                           game::GamePrefsController& gamePrefsController)
    : _config(config),
      _diContainer(container),
      _playerGunsSkinsController(skinsController),
      _gamePrefsController(gamePrefsController) {}

void PlayerGunsController::Initialize() {
    _playerGunsSkinsController.ActiveSkinChanged.Add(this, &PlayerGunsController::OnActiveSkinChanged);
}

void PlayerGunsController::Dispose() { _playerGunsSkinsController.ActiveSkinChanged.RemoveAll(this); }

void PlayerGunsController::LoadAndCreateGun(const game::LevelConfig& levelConfig) {
    meta::WeaponSkin* skin = _playerGunsSkinsController.GetActiveSkinFromCatalog(levelConfig.GunsCatalogId());
    // The request ends here, before anything is recorded or replaced, so the gun in hand stays.
    if (!skin) return Log::Error("The catalog \"{}\" has no current weapon", levelConfig.GunsCatalogId());
    LoadAndCreateGun(*skin);
}

void PlayerGunsController::LoadAndCreateGun(meta::WeaponSkin& weaponSkin) {
    RecordGun(weaponSkin);
    _requestedWeaponSkin = weaponSkin;
    // The request is updated before this test so that it also cancels a load under way. With A
    // loaded and B loading, asking for A again makes a gun at once, and B is unloaded when it
    // arrives.
    if (_requestedWeaponSkin == _loadedWeaponSkin) return CreateGun();

    // The skin is captured by value, because the member may name another one by the time the load
    // ends.
    const auto onLoaded = [this, skin = _requestedWeaponSkin](Ref<GameObject> loaded) {
        OnTemplateLoaded(skin, loaded);
    };
    foundation::AssetsLoader::LoadAssetAsync(weaponSkin.SkinRef(), {this, onLoaded});
}

void PlayerGunsController::RecordGun(const meta::WeaponSkin& weaponSkin) {
    // The whole record is copied and written back with only the gun id changed, which keeps its
    // other fields.
    game::GamePrefsController::LastLevelData record = _gamePrefsController.LastLevel();
    record.GunId = weaponSkin.GunId();
    _gamePrefsController.SetLevelData(std::move(record));
}

void PlayerGunsController::OnTemplateLoaded(Ref<meta::WeaponSkin> weaponSkin, Ref<GameObject> weaponTemplate) {
    // A load that a later request has overtaken would replace the newer gun with an older one.
    if (weaponSkin != _requestedWeaponSkin) return foundation::AssetsLoader::UnloadAsset(weaponTemplate);
    if (!weaponTemplate || !weaponTemplate->GetComponent<Weapon>()) {
        Log::Error("The skin \"{}\" has no weapon template", weaponSkin->Id());
        // The held gun is all that comes of the request.
        _requestedWeaponSkin = _loadedWeaponSkin;
        return foundation::AssetsLoader::UnloadAsset(weaponTemplate);
    }
    // The old template is given up only once the new one has passed its checks, so a failed load
    // leaves the old one usable. If the same skin was requested twice during loading, the second
    // arrival releases the load of the first.
    foundation::AssetsLoader::UnloadAsset(_loadedWeaponTemplate);
    _loadedWeaponSkin = weaponSkin;
    _loadedWeaponTemplate = weaponTemplate;
    CreateGun();
}

void PlayerGunsController::CreateGun() {
    // The member is cleared before the old gun is destroyed, so code that runs during the
    // destruction does not find it here. For the first gun there is nothing to destroy.
    if (Weapon* old = std::exchange(_currentWeapon, nullptr)) old->GetObject().Destroy();
    _currentWeapon = _diContainer.Instantiate(*_loadedWeaponTemplate->GetComponent<Weapon>(), _config.Root());
    // Raised last, when the new gun is in place and the old one has been told to go.
    GunChanged(*_currentWeapon);
}

void PlayerGunsInstaller::InstallBindings(Container& container) {
    container.Bind<PlayerGunsController>()
        .FromSubContainer([this](Container& subContainer) { Bind(subContainer); })
        .Eager();
}

// The skins controller and its developer tool are bound only in here; the outer container gets the
// guns controller alone.
void PlayerGunsInstaller::Bind(Container& subContainer) const {
    subContainer.Bind<PlayerGunsController>().AsInterfacesAndSelf().With(_config).Eager();
    subContainer.Bind<PlayerGunsSkinsController>().AsInterfacesAndSelf().Eager();
    subContainer.Bind<PlayerGunsSkinsDevTool>().AsInterfacesAndSelf().Eager();
}

} // namespace player
