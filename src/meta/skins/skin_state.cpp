/*
 * Puts one interface over the state of a skin, whichever catalog it belongs to. Ownership and the
 * current choice are passed on to the skin's catalog, the seen flag is kept in the preferences
 * here, and the unlock is worked out from the saved level. The setters change the state first and
 * raise their events after.
 */
#include "meta/skins/skin_state.h"

#include <optional>
#include <stdexcept>
#include <string>

#include "foundation/preferences/prefs_extensions.h"
#include "game/levels/levels_system_saver_loader.h"
#include "meta/skins/skin.h"
#include "meta/skins/skin_system.h"
#include "meta/skins/skins_level_config.h"

namespace meta {

namespace {

// Holds the skin's id without its catalog's: "rifle" is kept under "skin_seen_rifle".
std::string SeenKey(const ISkin& skin) { return std::string(SkinState::PrefsKeys::SEEN) + "_" + skin.Id(); }

} // namespace

bool SkinState::IsAvailable(const ISkin& skin) const { return _skinSystem.GetCatalog(skin)->IsSkinAvailable(skin); }

bool SkinState::IsAvailable(std::string_view skinId) const {
    const Ref<ISkin> skin = _skinSystem.GetSkinById(skinId);
    return skin && IsAvailable(*skin);
}

void SkinState::SetAvailable(ISkin& skin, bool value, std::string_view placement) {
    // Setting the value it already has writes nothing and raises no event.
    if (value == IsAvailable(skin)) return;
    // The catalog stores the value and raises its own SkinUpdated before the two events below.
    _skinSystem.GetCatalog(skin)->SetAvailable(skin, value, placement);
    AvailableChanged(skin, value);
    Changed(skin);
}

bool SkinState::IsCurrent(const ISkin& skin) const { return _skinSystem.GetCatalog(skin)->IsSkinCurrent(skin); }

void SkinState::SetCurrent(ISkin& skin, bool value, bool force) {
    if (!force && value == IsCurrent(skin)) return;
    _skinSystem.GetCatalog(skin)->SetCurrentSkin(skin, false, force);
    Changed(skin);
}

void SkinState::SetCurrent(std::string_view skinId) {
    const Ref<ISkin> skin = _skinSystem.GetSkinById(skinId);
    if (!skin) throw std::invalid_argument("skinId: SetCurrent skin is null");
    // Forced, so the catalog stores the skin and raises its events even if it is already the
    // current one.
    SetCurrent(*skin, true, true);
}

bool SkinState::IsSeen(const ISkin& skin) const {
    return foundation::PrefsExtensions::GetBool(SeenKey(skin), DefaultValues::SEEN);
}

void SkinState::SetSeen(ISkin& skin, bool value) {
    foundation::PrefsExtensions::SetBool(SeenKey(skin), value);
    Changed(skin);
}

bool SkinState::IsSkinUnlockedByLevel(const ISkin& skin) const {
    const std::optional<int> levelNumber = _skinsLevelConfig.TryGetLevelNumber(skin);
    // The saved level must be past the skin's: one set for level 5 is locked at 5 and unlocked at
    // 6. A skin without a level is never unlocked this way.
    return levelNumber && *levelNumber < _savedLevel.GetLevelNumber(0);
}

} // namespace meta
