/*
 * Decides on each node entry whether the weapon unlock tutorial can begin. The checks go from the
 * tutorial's own state, through the node and the level, to the skins and the player's currency,
 * and the first that fails ends the attempt. The attempt is repeated at the next node entry, so
 * nothing is remembered between calls. The installer at the end binds the configuration together
 * with the starter.
 */
#include "meta/tutorial/weapon_unlock_tutorial_starter.h"

#include "foundation/currency/currencies_controller.h"
#include "game/levels/level_config.h"
#include "game/levels/levels_system.h"
#include "meta/economy/currencies_keys.h"
#include "meta/skins/skin.h"
#include "meta/skins/skin_state.h"
#include "meta/skins/skin_system.h"
#include "meta/skins/weapon_skin.h"
#include "meta/tutorial/tutorial_system.h"
#include "meta/tutorial/tutorial_ui_flow_system.h"
#include "player/upgrades/guns_upgrades_controller.h"

namespace meta {

ENGINE_REGISTER(TutorialStarterConfig)
ENGINE_REGISTER(WeaponUnlockTutorialStarterComponentInstaller)

WeaponUnlockTutorialStarter::WeaponUnlockTutorialStarter(TutorialUIFlowSystem& flowSystem,
                                                         const TutorialStarterConfig& config,
                                                         TutorialSystem& tutorialSystem,
                                                         game::ILevelsSystem& levelsSystem, SkinSystem& skinSystem,
                                                         SkinState& skinState, player::GunsUpgradesController& upgrades,
                                                         foundation::CurrenciesController& currencies)
    : _flowSystem(flowSystem),
      _config(config),
      _tutorialSystem(tutorialSystem),
      _levelsSystem(levelsSystem),
      _skinSystem(skinSystem),
      _skinState(skinState),
      _upgrades(upgrades),
      _currencies(currencies) {}

void WeaponUnlockTutorialStarter::Initialize() {
    _flowSystem.NodeEntered.Add(this, &WeaponUnlockTutorialStarter::CheckTutorialStart);
}

void WeaponUnlockTutorialStarter::Dispose() {
    _flowSystem.NodeEntered.Remove(this, &WeaponUnlockTutorialStarter::CheckTutorialStart);
}

void WeaponUnlockTutorialStarter::CheckTutorialStart(const std::string& nodeName) {
    // A finished tutorial is not offered again, and with one already running TryStart would refuse
    // and raise TutorialStartFailed.
    if (_tutorialSystem.IsTutorialActive() || _tutorialSystem.IsTutorialFinished(_config.TutorialId())) return;
    // The player's level must equal the configured one exactly. With 2 configured, a player on
    // level 3 no longer gets the tutorial.
    if (!IsNodeEqualsStartTrigger(nodeName) || !IsLevelNumberCorrect(_levelsSystem.LevelNumber())) return;
    // The onboarding level's menu has no store button to press.
    if (_levelsSystem.GetLevelConfig(_config.LevelNumber()).IsOnboarding()) return;
    // The configured level is also the player's current one by now, so the catalog checked is that
    // of the level being played. TryStart raises TutorialStarted before it returns, still within
    // the handling of this node entry.
    if (IsSkinsMatch(_config.LevelNumber())) _tutorialSystem.TryStart(_config.TutorialId());
}

bool WeaponUnlockTutorialStarter::IsNodeEqualsStartTrigger(const std::string& nodeName) const {
    // The trigger's id is not looked at, so a trigger of another kind would still be compared by
    // its parameter as a node name.
    return nodeName == _config.StartTrigger().Parameter();
}

bool WeaponUnlockTutorialStarter::IsSkinsMatch(int levelNumber) const {
    const auto catalog = _skinSystem.GetCatalogFromId(_levelsSystem.GetLevelConfig(levelNumber).GunsCatalogId());
    // Without a catalog for the level's guns there is nothing to unlock, and the tutorial does not
    // start.
    if (!catalog) return false;
    const Ref<ISkin> current = catalog->TryGetSkinById(_config.CurrentSkinId());
    // Becomes null both when the catalog lacks the id and when the skin is not a WeaponSkin. The
    // type is needed for its GunId in CanAfford.
    const Ref<WeaponSkin> target = catalog->TryGetSkinById(_config.TargetSkinId()).As<WeaponSkin>();
    // The null tests stand before the calls that dereference the same skin, so their order
    // matters. The configured current skin has to be the one in use, and the target has to be
    // unlocked.
    if (!current || !catalog->IsSkinCurrent(*current) || !target || !_skinState.IsUnlocked(*target)) return false;
    // The only way out of the tutorial leads through the purchase.
    return !_skinState.IsAvailable(*target) && CanAfford(*target);
}

bool WeaponUnlockTutorialStarter::CanAfford(const WeaponSkin& skin) const {
    // The price comes from the current upgrade level of the skin's gun, not from the skin. A gun
    // without such a level counts as not affordable.
    const auto* level = _upgrades.GetUpgradeController(skin.GunId()).GetCurrentUpgrade();
    return level && _currencies.GetCurrency(CurrenciesKeys::SOFT)->IsEnough(static_cast<float>(level->Price()));
}

void WeaponUnlockTutorialStarterComponentInstaller::InstallBindings(Container& container) {
    // The starter's constructor takes this configuration by reference.
    container.BindInstance(_config);
    container.Bind<WeaponUnlockTutorialStarter>().AsInterfacesAndSelf().Eager();
}

} // namespace meta
