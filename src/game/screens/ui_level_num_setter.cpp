/*
 * Keeps an assigned Text in step with the level number. OnStart subscribes and shows the present
 * number, so Construct has to come before it.
 */
#include "game/screens/ui_level_num_setter.h"

#include "engine/ui/text/text.h"
#include "game/levels/levels_system.h"

namespace game {

ENGINE_REGISTER(UILevelNumSetter)

void UILevelNumSetter::Construct(ILevelsSystem& levelsSystem) { _levelsSystem = levelsSystem; }

void UILevelNumSetter::Validate() const { Require(_text, "_text must be set"); }

void UILevelNumSetter::SetLevelNumber(const std::string& number) { _text->SetText(_string + " " + number); }

void UILevelNumSetter::OnStart() {
    _levelsSystem->LevelNumberChanged.Add(this, &UILevelNumSetter::OnLevelNumberChanged);
    Show(_levelsSystem->LevelNumber());
}

void UILevelNumSetter::OnDestroy() {
    // The reference is empty if Construct never ran, and then there is nothing to remove.
    if (_levelsSystem) _levelsSystem->LevelNumberChanged.Remove(this, &UILevelNumSetter::OnLevelNumberChanged);
}

} // namespace game
