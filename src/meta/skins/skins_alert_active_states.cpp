/*
 * Decides whether a skin should be announced, and tells listeners when to ask again. Two events of
 * the skin system and one of the skin state are relayed into Changed, which carries the skin but
 * no answer. Nothing is cached here, so IsNeedToAlert works it out anew from the skin state and
 * the two configs. Relaying lasts from Initialize to Dispose.
 */
#include "meta/skins/skins_alert_active_states.h"

#include "meta/skins/catalog.h"
#include "meta/skins/skin.h"
#include "meta/skins/skin_state.h"
#include "meta/skins/skin_system.h"
#include "meta/skins/skins_level_config.h"

namespace meta {

ENGINE_REGISTER(SkinsAlertConfig)

void SkinsAlertActiveStates::Initialize() {
    const auto relay = [this](Catalog&, ISkin& skin) { RaiseActiveStateChanged(skin); };
    _skinSystem.SkinUpdated.Add(this, relay);
    _skinSystem.ActiveSkinChanged.Add(this, relay);
    _skinState.Changed.Add(this, &SkinsAlertActiveStates::RaiseActiveStateChanged);
}

void SkinsAlertActiveStates::Dispose() {
    _skinSystem.SkinUpdated.RemoveAll(this);
    _skinSystem.ActiveSkinChanged.RemoveAll(this);
    _skinState.Changed.RemoveAll(this);
}

bool SkinsAlertActiveStates::IsNeedToAlert(const ISkin& skin) const {
    if (IsSkinCurrent(skin) || IsSkinAvailable(skin)) return false;
    return IsUnlocked(skin) && !IsSeen(skin) && IsAlertLevelNumberAchieved(skin);
}

bool SkinsAlertActiveStates::IsSkinCurrent(const ISkin& skin) const { return _skinState.IsCurrent(skin); }

bool SkinsAlertActiveStates::IsSkinAvailable(const ISkin& skin) const { return _skinState.IsAvailable(skin); }

bool SkinsAlertActiveStates::IsUnlocked(const ISkin& skin) const { return _skinState.IsUnlocked(skin); }

bool SkinsAlertActiveStates::IsSeen(const ISkin& skin) const { return _skinState.IsSeen(skin); }

bool SkinsAlertActiveStates::IsAlertLevelNumberAchieved(const ISkin& skin) const {
    // An empty optional compares below every int, so a skin that the unlock table doesn't list
    // never alerts. With the default minimum of 2, a skin authored at level 2 gives 1 >= 1 and
    // alerts, while one at level 1 gives 0 and doesn't.
    return _skinsLevelConfig.TryGetLevelNumber(skin) >= _skinsAlertConfig.MinLevelNumberForAlert();
}

} // namespace meta
