/*
 * Draws one marker for each step of the fill box and redraws the whole row whenever the level
 * number changes. Fill first hides the old markers through Clear, then takes each marker from the
 * hidden ones or makes a new one, and sets it up from the fill box's current step and the icon for
 * its level.
 */
#include "meta/roadmap/ui_roadmap.h"

#include "game/levels/level_config.h"
#include "game/levels/level_type.h"
#include "game/levels/levels_system.h"
#include "meta/fillbox/fillbox.h"

namespace meta {

ENGINE_REGISTER(UIRoadmap)

void UIRoadmap::Construct(IFillbox& fillbox, game::ILevelsSystem& levelsSystem) {
    _fillbox = fillbox;
    _levelsSystem = levelsSystem;
    levelsSystem.LevelNumberChanged.Add(this, &UIRoadmap::Fill);
}

void UIRoadmap::OnDestroy() {
    // The ref is empty if Construct never ran, and then there is no subscription to take back.
    if (_levelsSystem) _levelsSystem->LevelNumberChanged.Remove(this, &UIRoadmap::Fill);
}

void UIRoadmap::Fill() {
    Clear();
    const int count = _fillbox->CurrentStepsCount();
    for (int step = 0; step < count; ++step) {
        UIRoadmapElement& element = CreateElement();
        element.Setup(step < _fillbox->CurrentStep(), step + 1 == count, GetIconType(step));
        element.GetObject().SetActive(true);
        _elements.emplace_back(element);
    }
}

void UIRoadmap::Clear() {
    for (const Ref<UIRoadmapElement>& element : std::exchange(_elements, {})) {
        if (!element) continue;
        element->GetObject().SetActive(false);
        _createdElements.push_back(element);
    }
}

UIRoadmapElement& UIRoadmap::CreateElement() {
    while (!_createdElements.empty()) {
        const Ref<UIRoadmapElement> reused = _createdElements.front();
        // Taken out of the queue before the test, so that a ref which no longer holds an element
        // is dropped and the loop ends.
        _createdElements.pop_front();
        if (reused) return *reused;
    }
    return Instantiate(*_elementTemplate, _container);
}

UIRoadmapElement::EIconType UIRoadmap::GetIconType(int step) const {
    using enum UIRoadmapElement::EIconType;
    // The current step stands for the current level, and the others are counted from it: at level
    // 12 and step 2, step 0 is level 10 and step 4 is level 14.
    const int level = _levelsSystem->LevelNumber() + step - _fillbox->CurrentStep();
    // Only steps that are not completed can show a reward, and there it takes precedence over the
    // sniper icon.
    if (step >= _fillbox->CurrentStep() && _fillbox->HasReward(level)) return Reward;
    return _levelsSystem->GetLevelConfig(level).LevelType() == game::ELevelType::Sniper ? Sniper : None;
}

} // namespace meta
