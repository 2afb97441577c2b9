/*
 * Passes a tab's button clicks on with the tab itself, and shows a gun tab's states. Each state
 * setter stores its flag for later queries and shows or hides its own groups. The setters do not
 * check one another, so the caller has to keep the combination of states consistent.
 */
#include "meta/store/ui_store_tab_view.h"

#include "engine/core/format.h"
#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"
#include "meta/store/ui_store_item.h"

namespace meta {

namespace {

// Works through alpha alone; the groups' objects stay active.
void SetVisible(const std::vector<Ref<CanvasGroup>>& groups, bool isVisible) {
    for (const Ref<CanvasGroup>& group : groups) group->SetAlpha(isVisible ? 1 : 0);
}

} // namespace

ENGINE_REGISTER(UIStoreTabView)
ENGINE_REGISTER(UIWeaponStoreTabView)

void UIStoreTabView::OnCreate() {
    _button->Clicked.Add(this, [this] { Clicked(*this); });
}

void UIWeaponStoreTabView::StateImage::SetColor(Color color) const {
    for (const Ref<Image>& image : _images) image->SetColor(color);
}

void UIWeaponStoreTabView::SetAvailableState(bool isAvailable) {
    _isAvailable = isAvailable;
    SetVisible(_activeGroups, isAvailable);
}

void UIWeaponStoreTabView::SetLockedState(bool isLocked) {
    _isLocked = isLocked;
    SetVisible(_lockedGroups, isLocked);
}

void UIWeaponStoreTabView::SetLockedByLevelState(bool isLockedByLevel) {
    _isLockedByLevel = isLockedByLevel;
    SetVisible(_lockedByLevelGroups, isLockedByLevel);
}

void UIWeaponStoreTabView::SetSelectedState(bool isSelected) {
    _isSelected = isSelected;
    SetVisible(_selectedGroups, isSelected);
}

void UIWeaponStoreTabView::SetLockedLevel(int levelNumber) {
    // Levels are counted from 0 in code but from 1 on screen, so level 4 is written as 5.
    _lockedLevelText->SetText(Format(_lockedLevelTextFormat, levelNumber + 1));
}

} // namespace meta
