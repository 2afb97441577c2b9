/*
 * Follows LevelConfigChanged and passes each reported number, like the one present at the start,
 * through Show into the label.
 */
#pragma once

#include "prelude.h"

namespace engine {
class Text;
}

namespace game {

class ILevelsSystem;
class LevelConfig;

/// Shows the number of the level that was last built, counted from 1.
class UILevelIndex final : public Component {
public:
    void Construct(ILevelsSystem& levelsSystem);
    void Validate() const override;

    void SetLevelNum(const std::string& levelNum);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void OnLevelsConfigChanged(int levelNumber, const LevelConfig&) { Show(levelNumber); }
    // The system counts from 0: number 0 becomes "1", so with the default prefix the label reads
    // "Level: 1".
    void Show(int levelNumber) { SetLevelNum(std::to_string(levelNumber + 1)); }

    std::string _prefix = "Level: ";
    Ref<Text> _text;
    Ref<ILevelsSystem> _levelsSystem;

    ENGINE_COMPONENT(UILevelIndex, (Component), (_prefix))
};

} // namespace game
