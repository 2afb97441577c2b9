/*
 * Follows LevelNumberChanged and puts each number through Show into a Text that is set as a field,
 * so the Text may sit on another object.
 */
#pragma once

#include "prelude.h"

namespace engine {
class Text;
}

namespace game {

class ILevelsSystem;

/// Shows the number of the level that comes next, counted from 1.
class UILevelNumSetter final : public Component {
public:
    void Construct(ILevelsSystem& levelsSystem);
    void Validate() const override;

    void SetLevelNumber(const std::string& number);

private:
    void OnStart() override;
    void OnDestroy() override;
    void OnLevelNumberChanged(int levelNumber) { Show(levelNumber); }
    // The system counts from 0: a levelNumber of 4 is passed on as "5".
    void Show(int levelNumber) { SetLevelNumber(std::to_string(levelNumber + 1)); }

    Ref<Text> _text;
    std::string _string = "LEVEL: ";
    Ref<ILevelsSystem> _levelsSystem;

    ENGINE_COMPONENT(UILevelNumSetter, (Component), (_text, _string))
};

} // namespace game
