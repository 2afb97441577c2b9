/*
 * Sets the visibility of its objects from the onboarding flag of each level that loads.
 */
#include "ui/menu/ui_tutorial_hidden_element.h"

#include "game/levels/level_config.h"
#include "game/loading/levels_controller.h"

namespace ui {

ENGINE_REGISTER(UITutorialHiddenElement)

void UITutorialHiddenElement::Construct(game::LevelsController& levelsController) {
    _levelsController = levelsController;
}

void UITutorialHiddenElement::OnCreate() {
    _levelsController->LevelLoaded.Add(this, &UITutorialHiddenElement::OnLevelLoaded);
    // A level loaded before this element was created will not raise its event again, so its config
    // is applied now.
    if (const auto config = _levelsController->CurrentLevelConfig()) OnLevelLoaded(*config);
}

void UITutorialHiddenElement::OnLevelLoaded(const game::LevelConfig& config) {
    SetViewsVisible(!config.IsOnboarding());
}

} // namespace ui
