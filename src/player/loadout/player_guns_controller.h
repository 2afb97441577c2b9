#pragma once

#include "prelude.h"

namespace game {
class GamePrefsController;
class LevelConfig;
} // namespace game

namespace meta {
class WeaponSkin;
} // namespace meta

namespace player {

class PlayerGunsSkinsController;
class Weapon;

/// Puts a gun in the player's hands. The old one stays there until the new one has loaded.
class PlayerGunsController final : public Object, public IInitializable, public IDisposable {
public:
    struct Config {
        Ref<Transform> _root;

        /// The parent of every gun.
        Transform& Root() const { return *_root; }

        ENGINE_RECORD(Config, (_root))
    };

    /// The gun before it has just been destroyed.
    Event<Weapon&> GunChanged;

    PlayerGunsController(const Config& config, Container& container, PlayerGunsSkinsController& skinsController,
                         game::GamePrefsController& gamePrefsController);

    void Initialize() override;
    void Dispose() override;

    /// Empty before the first gun.
    Ref<Weapon> CurrentGun() const { return _currentWeapon; }
    /// Whether the gun last asked for is still on its way; the held one stays until it comes.
    bool IsLoading() const { return _requestedWeaponSkin != _loadedWeaponSkin; }

    /// The current skin of the level's catalog.
    void LoadAndCreateGun(const game::LevelConfig& levelConfig);
    /// Of several requests in flight, the latest wins.
    void LoadAndCreateGun(meta::WeaponSkin& weaponSkin);

private:
    void OnActiveSkinChanged(meta::WeaponSkin& weaponSkin) { LoadAndCreateGun(weaponSkin); }
    void RecordGun(const meta::WeaponSkin& weaponSkin);
    void OnTemplateLoaded(Ref<meta::WeaponSkin> weaponSkin, Ref<GameObject> weaponTemplate);
    void CreateGun();

    Config _config;
    Container& _diContainer;
    PlayerGunsSkinsController& _playerGunsSkinsController;
    game::GamePrefsController& _gamePrefsController;
    Ref<meta::WeaponSkin> _requestedWeaponSkin;
    Ref<meta::WeaponSkin> _loadedWeaponSkin;
    /// Holds one counted load.
    Ref<GameObject> _loadedWeaponTemplate;
    Ref<Weapon> _currentWeapon;
};

/// Binds the PlayerGunsController, which keeps its helpers to itself.
class PlayerGunsInstaller final : public Installer {
public:
    explicit PlayerGunsInstaller(const PlayerGunsController::Config& config) : _config(config) {}
    void InstallBindings(Container& container) override;

private:
    void Bind(Container& subContainer) const;

    PlayerGunsController::Config _config;
};

} // namespace player
