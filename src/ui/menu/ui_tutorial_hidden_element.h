#pragma once

#include "prelude.h"
#include "ui/widgets/ui_base_hidden_element.h"

namespace game {
class LevelConfig;
class LevelsController;
} // namespace game

namespace ui {

/// Hides its objects while the loaded level is an onboarding one.
class UITutorialHiddenElement final : public UIBaseHiddenElement {
public:
    void Construct(game::LevelsController& levelsController);

private:
    void OnCreate() override;
    void OnLevelLoaded(const game::LevelConfig& config);

    Ref<game::LevelsController> _levelsController;

    ENGINE_COMPONENT(UITutorialHiddenElement, (UIBaseHiddenElement), ())
};

} // namespace ui
