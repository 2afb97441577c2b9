/*
 * Picks a random locked weapon skin at each level load and, when asked, offers it for rent until
 * the player answers. OnLevelLoaded stores the level's config and makes the pick.
 * TryRentGunRoutine then checks the rules, shows the view and waits on _isAwaitingAnswer, which
 * OnOfferAnswered clears. An accepted offer goes through RentGun, which tracks it and raises
 * Rented; the listeners of that event do the actual handing over. Without a loaded level there is
 * no pick, so no offer can be made.
 */
#include "player/rent/guns_rent_controller.h"

#include "analytics/items/collector_analytics.h"
#include "foundation/currency/currencies_controller.h"
#include "foundation/math/random_extensions.h"
#include "game/levels/level_config.h"
#include "game/loading/levels_controller.h"
#include "meta/offer_views/ui_weapon_rent_offer_view.h"
#include "meta/skins/catalog.h"
#include "meta/skins/skin_state.h"
#include "meta/skins/skin_system.h"
#include "meta/skins/weapon_skin.h"
#include "player/rent/guns_rent_analytics.h"
#include "player/rent/weapons_rent_config.h"
#include "player/rent/weapons_rent_data_storage.h"
#include "services/advertising/advertisement.h"

namespace player {

GunsRentController::GunsRentController(IWeaponsRentConfig& weaponsRentConfig,
                                       meta::UIWeaponRentOfferView& weaponRentOfferView, meta::SkinState& skinState,
                                       meta::SkinSystem& skinSystem, game::LevelsController& levelsController,
                                       services::Advertisement& advertisement,
                                       foundation::CurrenciesController& currenciesController)
    : _weaponsRentConfig(weaponsRentConfig),
      _weaponRentOfferView(weaponRentOfferView),
      _skinState(skinState),
      _skinSystem(skinSystem),
      _levelsController(levelsController),
      _advertisement(advertisement),
      _softCurrencyController(currenciesController.GetCurrency("Soft")) {}

void GunsRentController::Initialize() {
    _levelsController.LevelLoaded.Add(this, &GunsRentController::OnLevelLoaded);
    _skinState.AvailableChanged.Add(this, &GunsRentController::OnAvailableChanged);
}

void GunsRentController::Dispose() {
    _levelsController.LevelLoaded.RemoveAll(this);
    _skinState.AvailableChanged.RemoveAll(this);
}

Routine GunsRentController::TryRentGunRoutine(int levelNumber, Ref<const game::LevelConfig> levelConfig) {
    if (!CanRentGun(levelNumber, *levelConfig)) co_return;
    // The pause starts again as soon as an offer is made, whether or not the player accepts it.
    WeaponsRentDataStorage::ResetAttemptsToRequestRent();

    // Set before Show: an answer given during that call would otherwise be overwritten, and the
    // routine would wait for good.
    _isAwaitingAnswer = true;
    _weaponRentOfferView.Show(_currentWeaponSkin, {this, &GunsRentController::OnOfferAnswered});
    co_await WaitWhile([this] { return _isAwaitingAnswer; });
}

// The order matters: the level is counted even when no skin or video is at hand. Once the pause is
// over the count stays put, so an offer that fails in CanShowOffer is due again at the next
// request.
bool GunsRentController::CanRentGun(int levelNumber, const game::LevelConfig& levelConfig) {
    return ShouldShowOffer(levelNumber, levelConfig) && CanShowOffer();
}

void GunsRentController::RentGun(meta::WeaponSkin& weaponSkin, const std::string& placement) {
    // Rounded up for the report, so a balance of 10.2 is sent as 11.
    const int softBalance = Math::CeilToInt(_softCurrencyController->Amount());
    GunsRentAnalytics::TrackWeaponRentEvent(weaponSkin.GunId(), 1, analytics::ECostType::ADS, placement, softBalance);
    Rented(weaponSkin);
}

void GunsRentController::OnLevelLoaded(const game::LevelConfig& levelConfig) {
    _currentLevelConfig = levelConfig;
    ChooseRandomWeaponSkinForUnlock();
}

void GunsRentController::OnAvailableChanged(meta::ISkin& skin, bool) {
    // The config is null until the first load, and the new pick dereferences it. A change to some
    // other skin leaves the pick alone.
    if (_currentLevelConfig && &skin == _currentWeaponSkin.Get()) ChooseRandomWeaponSkinForUnlock();
}

void GunsRentController::ChooseRandomWeaponSkinForUnlock() {
    // Cleared first, so that a missing catalog or one with nothing left to rent ends with no pick,
    // which CanShowOffer refuses.
    _currentWeaponSkin = nullptr;
    const meta::Catalog* catalog = _skinSystem.GetCatalogFromId(_currentLevelConfig->GunsCatalogId());
    if (!catalog) return;
    // Taking the first fit of a shuffled list gives a random pick without collecting the
    // candidates first.
    for (const Ref<meta::ISkin>& skin : foundation::RandomExtensions::Shuffle(catalog->Skins())) {
        const Ref<meta::WeaponSkin> weapon = skin.As<meta::WeaponSkin>();
        if (!weapon || _skinState.IsAvailable(*weapon) || _skinState.IsCurrent(*weapon)) continue;
        _currentWeaponSkin = weapon;
        return _weaponRentOfferView.SetupWeaponSkin(weapon);
    }
}

bool GunsRentController::ShouldShowOffer(int levelNumber, const game::LevelConfig& levelConfig) {
    // These exits, like the one for early levels, come before the counter, so such levels do not
    // shorten the pause.
    if (!_weaponsRentConfig.IsEnabled() || levelConfig.IsOnboarding()) return false;
    if (levelNumber < _weaponsRentConfig.StartShowAfterLevel()) return false;

    using namespace WeaponsRentDataStorage;
    const int pause = _weaponsRentConfig.ShowEveryNLevel();
    // With a pause of 2, an offer sets the count to 0, the next two requests raise it to 1 and 2
    // and are refused, and the third passes. A pause of 0 or a missing count passes at once.
    if (pause == 0 || !HasAttemptsToRequestRent() || GetAttemptsToRequestRent() >= pause) return true;
    IncAttemptsToRequestRent();
    return false;
}

bool GunsRentController::CanShowOffer() const {
    return _currentWeaponSkin && !_skinState.IsAvailable(*_currentWeaponSkin) && _advertisement.IsInitialized() &&
           _advertisement.IsRewardedAvailable();
}

void GunsRentController::OnOfferAnswered(Ref<meta::WeaponSkin> weaponSkin, bool rentRequested) {
    _isAwaitingAnswer = false;
    // The skin is dereferenced here, so an accepted answer must carry one; a refusal may come
    // without.
    if (rentRequested) RentGun(*weaponSkin, _weaponRentOfferView.AnalyticsPlacement());
    _weaponRentOfferView.HideView();
}

} // namespace player
