#pragma once

#include "prelude.h"

namespace meta {

class ISkin;
class SkinState;
class SkinSystem;
class SkinsLevelConfig;

/// From which level on new skins are announced.
class SkinsAlertConfig final : public Asset {
public:
    /// Counted from 0.
    int MinLevelNumberForAlert() const { return _minSkinLevelNumberForAlert - 1; }

private:
    int _minSkinLevelNumberForAlert = 2;

    ENGINE_ASSET(SkinsAlertConfig, (Asset), (_minSkinLevelNumberForAlert))
};

/// Whether a skin deserves a "new" badge.
class SkinsAlertActiveStates final : public Object, public IInitializable, public IDisposable {
public:
    /// The answer for the skin may have changed.
    Event<ISkin&> Changed;

    SkinsAlertActiveStates(SkinSystem& skinSystem, const SkinsLevelConfig& skinsLevelConfig, SkinState& skinState,
                           const SkinsAlertConfig& config)
        : _skinSystem(skinSystem),
          _skinsLevelConfig(skinsLevelConfig),
          _skinState(skinState),
          _skinsAlertConfig(config) {}

    void Initialize() override;
    void Dispose() override;
    /// Neither current nor available, unlocked by level, not seen, and of a level that alerts.
    bool IsNeedToAlert(const ISkin& skin) const;
    bool IsSkinCurrent(const ISkin& skin) const;
    bool IsSkinAvailable(const ISkin& skin) const;
    bool IsUnlocked(const ISkin& skin) const;
    bool IsSeen(const ISkin& skin) const;
    bool IsAlertLevelNumberAchieved(const ISkin& skin) const;
    void RaiseActiveStateChanged(ISkin& skin) { Changed(skin); }

private:
    SkinSystem& _skinSystem;
    const SkinsLevelConfig& _skinsLevelConfig;
    SkinState& _skinState;
    const SkinsAlertConfig& _skinsAlertConfig;
};

} // namespace meta
