#pragma once

#include "meta/fillbox/fillbox_config.h"

namespace game {
class ILevelsSystem;
}

namespace meta {

class ISkin;
class SkinState;
class SkinSystem;
class SkinsLevelConfig;

/// The progress towards the next reward weapon, by levels won. Levels and steps count from 0.
class IFillbox {
public:
    /// Of the current level, in its chapter.
    virtual int CurrentStep() const = 0;
    virtual int CurrentStepsCount() const = 0;
    /// The level carries a reward that is still to be won.
    virtual bool HasReward(int levelNumber) const = 0;
    virtual Ref<ISkin> TryGetNextReward(int levelNumber) const = 0;
    virtual float GetCurrentProgress() const = 0;
    /// At a step of the current chapter. It leaves 0..1 when no reward lies ahead.
    virtual float GetProgress(int step) const = 0;

protected:
    ~IFillbox() = default;
};

/// A fill box whose steps are those of the authored chapters.
class BaseFillbox : public Object, public IFillbox {
public:
    int CurrentStep() const override;
    int CurrentStepsCount() const override;

protected:
    BaseFillbox(const FillboxConfig& config, game::ILevelsSystem& levelsSystem)
        : _fillboxConfig(config), _levelsSystem(levelsSystem) {}

    int LevelNumber() const;
    /// From 0 at `previous` to 1 at `next`. Where the two coincide, as for a first reward at level 0, there is nothing
    /// to divide by: the level itself is full and any other empty.
    static float ProgressBetween(int previous, int next, int value);

    const FillboxConfig& _fillboxConfig;

private:
    game::ILevelsSystem& _levelsSystem;

    ENGINE_CLASS(BaseFillbox, (IFillbox))
};

/// Rewards the skins that the chapters' events select.
class Fillbox final : public BaseFillbox {
public:
    Fillbox(const FillboxConfig& config, game::ILevelsSystem& levelsSystem, SkinSystem& skinSystem)
        : BaseFillbox(config, levelsSystem), _skinSystem(skinSystem) {}

    bool HasReward(int levelNumber) const override { return TryGetReward(levelNumber); }
    Ref<ISkin> TryGetReward(int levelNumber) const;
    Ref<ISkin> TryGetNextReward(int levelNumber) const override;
    float GetCurrentProgress() const override { return GetProgress(CurrentStep(), CurrentStepsCount()); }
    float GetProgress(int step) const override { return GetProgress(step, CurrentStepsCount()); }

private:
    /// In the current level's chapter, whatever level asks.
    int GetNextRewardedStep(int step) const;
    int GetPreviousRewardedStep(int step, int stepsCount) const;
    float GetProgress(int step, int stepsCount) const;
    /// -1 is invalid without a warning.
    bool IsStepValid(int step, int stepsCount) const;

    SkinSystem& _skinSystem;

    ENGINE_CLASS(Fillbox, (BaseFillbox))
};

/// Rewards the skins of the unlock table.
class LevelSkinFillbox final : public BaseFillbox {
public:
    LevelSkinFillbox(const FillboxConfig& config, const SkinsLevelConfig& skinsLevelConfig, SkinState& skinState,
                     game::ILevelsSystem& levelsSystem)
        : BaseFillbox(config, levelsSystem), _skinsLevelConfig(skinsLevelConfig), _skinState(skinState) {}

    bool HasReward(int levelNumber) const override;
    /// Passes over skins that are owned already.
    Ref<ISkin> TryGetNextReward(int levelNumber) const override;
    float GetCurrentProgress() const override { return GetProgress(CurrentStep()); }
    float GetProgress(int step) const override;

private:
    const SkinsLevelConfig& _skinsLevelConfig;
    SkinState& _skinState;

    ENGINE_CLASS(LevelSkinFillbox, (BaseFillbox))
};

/// Binds one of the two kinds as IFillbox.
class FillboxComponentInstaller final : public ComponentInstaller {
public:
    enum class EFillboxType { Chapter, LevelSkin };
    ENGINE_NESTED_ENUM(EFillboxType, Chapter, LevelSkin)

    void InstallBindings(Container& container) override;

private:
    EFillboxType _fillboxType = EFillboxType::LevelSkin;
    Ref<FillboxConfig> _config;

    ENGINE_COMPONENT(FillboxComponentInstaller, (ComponentInstaller), (_fillboxType, _config))
};

} // namespace meta
