#pragma once

#include "prelude.h"

namespace meta {
class Catalog;
class ISkin;
class SkinState;
class SkinSystem;
class WeaponSkin;
} // namespace meta

namespace player {

class WeaponsRemoteConfigs;

/// Knows which gun is selected in the catalog that the level plays with.
class PlayerGunsSkinsController final : public Object, public IInitializable, public IDisposable {
public:
    Event<meta::WeaponSkin&> ActiveSkinChanged;

    PlayerGunsSkinsController(meta::SkinSystem& skinSystem, meta::SkinState& skinState,
                              WeaponsRemoteConfigs& weaponsRemoteConfigs);

    void Initialize() override;
    void Dispose() override;

    /// Makes that catalog the active one. Empty when it is missing, or its current skin is no weapon.
    Ref<meta::WeaponSkin> GetActiveSkinFromCatalog(const std::string& catalogId);

private:
    void CheckAndSetFirstWeapon(meta::Catalog& catalog);
    void OnActiveSkinChanged(meta::Catalog& catalog, meta::ISkin& skin);

    meta::SkinSystem& _skinSystem;
    meta::SkinState& _skinState;
    WeaponsRemoteConfigs& _weaponsRemoteConfigs;
    std::string _activeCatalog;
};

} // namespace player
