#pragma once

#include "prelude.h"

namespace foundation {
class CurrenciesController;
class CurrencyController;
} // namespace foundation

namespace game {
class LevelConfig;
class LevelsController;
} // namespace game

namespace meta {
class ISkin;
class SkinState;
class SkinSystem;
class UIWeaponRentOfferView;
class WeaponSkin;
} // namespace meta

namespace services {
class Advertisement;
} // namespace services

namespace player {

class IWeaponsRentConfig;

/// Offers a locked weapon for one level in return for a video. Nothing is unlocked: the next level's load takes it
/// back.
class GunsRentController final : public Object, public IInitializable, public IDisposable {
public:
    Event<meta::WeaponSkin&> Rented;

    GunsRentController(IWeaponsRentConfig& weaponsRentConfig, meta::UIWeaponRentOfferView& weaponRentOfferView,
                       meta::SkinState& skinState, meta::SkinSystem& skinSystem,
                       game::LevelsController& levelsController, services::Advertisement& advertisement,
                       foundation::CurrenciesController& currenciesController);

    void Initialize() override;
    void Dispose() override;

    /// Ends when the player has answered the offer, or at once when none is made.
    Routine TryRentGunRoutine(int levelNumber, Ref<const game::LevelConfig> levelConfig);
    /// Asking counts as one of the levels between two offers.
    bool CanRentGun(int levelNumber, const game::LevelConfig& levelConfig);
    void RentGun(meta::WeaponSkin& weaponSkin, const std::string& placement);

private:
    void OnLevelLoaded(const game::LevelConfig& levelConfig);
    void OnAvailableChanged(meta::ISkin& skin, bool isAvailable);
    void ChooseRandomWeaponSkinForUnlock();
    bool ShouldShowOffer(int levelNumber, const game::LevelConfig& levelConfig);
    bool CanShowOffer() const;
    void OnOfferAnswered(Ref<meta::WeaponSkin> weaponSkin, bool rentRequested);

    IWeaponsRentConfig& _weaponsRentConfig;
    meta::UIWeaponRentOfferView& _weaponRentOfferView;
    meta::SkinState& _skinState;
    meta::SkinSystem& _skinSystem;
    game::LevelsController& _levelsController;
    services::Advertisement& _advertisement;
    Ref<foundation::CurrencyController> _softCurrencyController;
    Ref<const game::LevelConfig> _currentLevelConfig;
    Ref<meta::WeaponSkin> _currentWeaponSkin;
    bool _isAwaitingAnswer = false;
};

} // namespace player
