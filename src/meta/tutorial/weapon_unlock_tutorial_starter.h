/*
 * Declares the conditions for starting the weapon unlock tutorial, the starter that tests them,
 * and the installer that binds both. The configuration asset names the tutorial, the flow node,
 * the level and two skins; the starter compares these with the live state of the systems it is
 * given, and hands the actual start to TutorialSystem.
 */
#pragma once

#include <string>

#include "meta/skins/skin_ids.h"
#include "meta/tutorial/tutorial_config.h"
#include "meta/tutorial/tutorial_id.h"

namespace foundation {
class CurrenciesController;
}

namespace game {
class ILevelsSystem;
}

namespace player {
class GunsUpgradesController;
}

namespace meta {

class SkinState;
class SkinSystem;
class TutorialSystem;
class TutorialUIFlowSystem;
class WeaponSkin;

/// When the tutorial of the first unlock begins.
class TutorialStarterConfig final : public Asset {
public:
    ETutorialId TutorialId() const { return _tutorialId; }
    /// Only its parameter counts: the name of a flow node.
    const TutorialTrigger& StartTrigger() const { return _startTrigger; }
    /// Counted from 0.
    int LevelNumber() const { return _levelNumber; }
    // The skin that must be in use in the level's catalog when the tutorial starts.
    const std::string& CurrentSkinId() const { return _currentSkinId.Name(); }
    // The skin to be bought: it must be a WeaponSkin that is unlocked but not yet available.
    const std::string& TargetSkinId() const { return _targetSkinId.Name(); }

private:
    ETutorialId _tutorialId = ETutorialId::NONE;
    TutorialTrigger _startTrigger;
    int _levelNumber = 0;
    SkinId _currentSkinId;
    SkinId _targetSkinId;

    // A new field has to be added to this list as well as to the class.
    ENGINE_ASSET(TutorialStarterConfig, (Asset),
                 (_tutorialId, _startTrigger, _levelNumber, _currentSkinId, _targetSkinId))
};

/// Starts that tutorial when the player enters its node at its level, and can go through with it.
class WeaponUnlockTutorialStarter final : public Object, public IInitializable, public IDisposable {
public:
    // Keeps references to everything it is given and owns none of it, so each has to outlive the
    // starter. Listening begins in Initialize, not here.
    WeaponUnlockTutorialStarter(TutorialUIFlowSystem& flowSystem, const TutorialStarterConfig& config,
                                TutorialSystem& tutorialSystem, game::ILevelsSystem& levelsSystem,
                                SkinSystem& skinSystem, SkinState& skinState, player::GunsUpgradesController& upgrades,
                                foundation::CurrenciesController& currencies);

    void Initialize() override;
    void Dispose() override;

private:
    // Has the signature of NodeEntered, so that it can be subscribed directly. It may be called
    // for any node, and returns without effect unless every condition holds.
    void CheckTutorialStart(const std::string& nodeName);
    bool IsNodeEqualsStartTrigger(const std::string& nodeName) const;
    bool IsLevelNumberCorrect(int levelNumber) const { return levelNumber == _config.LevelNumber(); }
    // Also covers the price, through CanAfford, so a true result means that the target can be
    // bought now.
    bool IsSkinsMatch(int levelNumber) const;
    // Compares the soft currency with the price of the gun's current upgrade level.
    bool CanAfford(const WeaponSkin& skin) const;

    TutorialUIFlowSystem& _flowSystem;
    const TutorialStarterConfig& _config;
    TutorialSystem& _tutorialSystem;
    game::ILevelsSystem& _levelsSystem;
    SkinSystem& _skinSystem;
    SkinState& _skinState;
    player::GunsUpgradesController& _upgrades;
    foundation::CurrenciesController& _currencies;
};

/// Binds the WeaponUnlockTutorialStarter.
class WeaponUnlockTutorialStarterComponentInstaller final : public ComponentInstaller {
public:
    void InstallBindings(Container& container) override;

private:
    // Held here as well as bound, since the starter keeps just a reference to it.
    Ref<TutorialStarterConfig> _config;

    ENGINE_COMPONENT(WeaponUnlockTutorialStarterComponentInstaller, (ComponentInstaller), (_config))
};

} // namespace meta
