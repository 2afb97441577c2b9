#pragma once

#include <string_view>

#include "prelude.h"

namespace game {
class ILevelsSystemSaverLoader;
}

namespace meta {

class ISkin;
class SkinSystem;
class SkinsLevelConfig;

/// Answers and changes whether a skin is owned (available), current, seen, and unlocked by the player's level.
class SkinState final : public Object {
public:
    struct PrefsKeys {
        static constexpr std::string_view SEEN = "skin_seen";
    };
    struct DefaultValues {
        static constexpr bool SEEN = false;
    };

    Event<ISkin&> Changed;
    Event<ISkin&, bool> AvailableChanged;

    SkinState(game::ILevelsSystemSaverLoader& savedLevel, const SkinsLevelConfig& skinsLevelConfig,
              SkinSystem& skinSystem)
        : _savedLevel(savedLevel), _skinsLevelConfig(skinsLevelConfig), _skinSystem(skinSystem) {}

    bool IsAvailable(const ISkin& skin) const;
    /// False for an unknown id.
    bool IsAvailable(std::string_view skinId) const;
    void SetAvailable(ISkin& skin, bool value, std::string_view placement = {});

    bool IsCurrent(const ISkin& skin) const;
    void SetCurrent(ISkin& skin, bool value = true, bool force = false);
    /// Forced. Throws for an unknown id.
    void SetCurrent(std::string_view skinId);

    bool IsSeen(const ISkin& skin) const;
    /// Raises Changed even when nothing changes, which tutorial steps rely on.
    void SetSeen(ISkin& skin, bool value);

    bool IsUnlocked(const ISkin& skin) const { return IsSkinUnlockedByLevel(skin); }
    bool IsSkinUnlockedByLevel(const ISkin& skin) const;

private:
    /// Skins outlive the game scene and its levels system, since purchases grant them during loading.
    game::ILevelsSystemSaverLoader& _savedLevel;
    const SkinsLevelConfig& _skinsLevelConfig;
    SkinSystem& _skinSystem;
};

} // namespace meta
