/*
 * Writes a prefix and the level number into the Text on the same object. Construct must have run
 * before OnStart, which uses the levels system.
 */
#include "game/screens/ui_level_index.h"

#include "engine/ui/text/text.h"
#include "game/levels/levels_system.h"

namespace game {

ENGINE_REGISTER(UILevelIndex)

void UILevelIndex::Construct(ILevelsSystem& levelsSystem) { _levelsSystem = levelsSystem; }

void UILevelIndex::Validate() const { Require(GetComponent<Text>(), "it needs a Text beside it"); }

void UILevelIndex::SetLevelNum(const std::string& levelNum) { _text->SetText(_prefix + levelNum); }

void UILevelIndex::OnCreate() { _text = GetComponent<Text>(); }

void UILevelIndex::OnStart() {
    _levelsSystem->LevelConfigChanged.Add(this, &UILevelIndex::OnLevelsConfigChanged);
    // The event reports only later changes, so the present number is shown by hand.
    Show(_levelsSystem->LevelNumber());
}

void UILevelIndex::OnDestroy() {
    if (_levelsSystem) _levelsSystem->LevelConfigChanged.Remove(this, &UILevelIndex::OnLevelsConfigChanged);
}

} // namespace game
