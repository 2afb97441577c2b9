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

void UIRoadmap::Fill() {
    const int count = _fillbox->CurrentStepsCount();
    std::erase(_elements, nullptr);
    while (std::ssize(_elements) < count) _elements.emplace_back(Instantiate(*_elementTemplate, _container));
    for (int step = 0; step < std::ssize(_elements); ++step) {
        _elements[step]->GetObject().SetActive(step < count);
        if (step < count) _elements[step]->Setup(step < _fillbox->CurrentStep(), step + 1 == count, GetIconType(step));
    }
}

UIRoadmapElement::EIconType UIRoadmap::GetIconType(int step) const {
    using enum UIRoadmapElement::EIconType;
    const int level = _levelsSystem->LevelNumber() + step - _fillbox->CurrentStep();
    if (step >= _fillbox->CurrentStep() && _fillbox->HasReward(level)) return Reward;
    return _levelsSystem->GetLevelConfig(level).LevelType() == game::ELevelType::Sniper ? Sniper : None;
}

} // namespace meta
