#pragma once

#include "prelude.h"

namespace game {

/// Where the level number is kept between launches.
class ILevelsSystemSaverLoader {
public:
    virtual int GetLevelNumber(int defaultValue) const = 0;
    virtual void SaveLevelNumber(int levelNumber) = 0;

protected:
    ~ILevelsSystemSaverLoader() = default;
};

/// Keeps the level number in the preferences.
class LevelsSystemSaverLoader final : public Object, public ILevelsSystemSaverLoader {
public:
    int GetLevelNumber(int defaultValue) const override;
    void SaveLevelNumber(int levelNumber) override;

    ENGINE_CLASS(LevelsSystemSaverLoader, (ILevelsSystemSaverLoader))
};

} // namespace game
