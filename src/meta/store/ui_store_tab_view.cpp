#include "meta/store/ui_store_tab_view.h"

#include "engine/core/format.h"
#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"
#include "meta/store/ui_store_item.h"

namespace meta {

namespace {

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

void UIWeaponStoreTabView::SetSelectedState(bool isSelected) { SetVisible(_selectedGroups, isSelected); }

void UIWeaponStoreTabView::SetLockState(std::optional<int> firstLevel, int playerLevel, bool isCurrentTab) {
    _isReached = firstLevel && playerLevel >= *firstLevel;
    SetVisible(_activeGroups, _isReached || isCurrentTab);
    SetVisible(_lockedByLevelGroups, firstLevel && !_isReached);
    SetVisible(_lockedGroups, !firstLevel);
    if (firstLevel) _lockedLevelText->SetText(Format(_lockedLevelTextFormat, *firstLevel + 1));
}

} // namespace meta
