#include "meta/store/ui_store_item.h"

#include "engine/core/format.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"

namespace meta {

ENGINE_REGISTER(UIStoreItem)

void UIStoreItem::OnCreate() {
    _button->Clicked.Add(this, [this] { Clicked(*this); });
}

void UIStoreItem::SetSkinData(const SkinData& data) {
    _skinData = data;
    SkinDataUpdated(*this);
    UpdateItemState();
}

void UIStoreItem::UpdateItemState() {
    const bool isOpen = _skinData.IsOpen();
    _unlockedMark->SetActive(_skinData.IsAvailable && !_skinData.IsCurrent);
    _lockedMark->SetActive(!_skinData.IsAvailable && !_skinData.IsCurrent);
    _currentMark->SetActive(_skinData.IsCurrent);
    _markerPanel->SetActive(isOpen);
    _button->SetInteractable(isOpen);
    _icon->SetColor(isOpen ? Color::White : Color::Black);
    for (const Ref<GameObject>& panel : {_lockedBackPanel, _lockPanel, _levelPanel}) panel->SetActive(!isOpen);
    _levelText->SetText(_skinData.LevelNumber ? Format("LVL {0}", *_skinData.LevelNumber + 1) : "");
}

} // namespace meta
