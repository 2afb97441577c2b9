/*
 * Shows one skin as a store cell and reports clicks on it. Setup clears the selection and passes
 * the data to SetSkinData, which stores it, raises SkinDataUpdated and then redraws, so listeners
 * already read the new data. Items are pooled, so each redraw sets every mark and panel either
 * way.
 */
#include "meta/store/ui_store_item.h"

#include "engine/core/format.h"
#include "engine/tween/tween.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"

namespace meta {

ENGINE_REGISTER(UIStoreItem)

void UIStoreItem::OnCreate() {
    _button->Clicked.Add(this, [this] { Clicked(*this); });
}

void UIStoreItem::OnDisable() { Tween::Kill(this); }

Ref<Sprite> UIStoreItem::IconSprite() const { return _icon->GetSprite(); }

void UIStoreItem::ChangeIconSprite(Ref<Sprite> sprite) { _icon->SetSprite(sprite); }

void UIStoreItem::Setup(const SkinData& data) {
    SetSelectedState(false);
    SetSkinData(data);
}

void UIStoreItem::SetSkinData(const SkinData& data) {
    _skinData = data;
    SkinDataUpdated(*this);
    UpdateItemState(data);
}

void UIStoreItem::UpdateItemState(const SkinData& data) {
    const bool isOpen = data.IsOpen();
    _isAvailable = data.IsAvailable;
    _isCurrent = data.IsCurrent;
    // Exactly one of the three marks is on: current comes first, then owned, then locked. A skin
    // that is unlocked by level but not owned still carries the locked mark, though its button
    // works and its icon is white.
    _unlockedMark->SetActive(data.IsAvailable && !data.IsCurrent);
    _lockedMark->SetActive(!data.IsAvailable && !data.IsCurrent);
    _currentMark->SetActive(data.IsCurrent);
    _markerPanel->SetActive(isOpen);
    _button->SetInteractable(isOpen);
    _icon->SetColor(isOpen ? Color::White : Color::Black);
    for (const Ref<GameObject>& panel : {_lockedBackPanel, _lockPanel, _levelPanel}) panel->SetActive(!isOpen);
    // A skin with no unlock level has no level to name: "LVL" and the largest int plus one would be a wrapped
    // negative number.
    _levelText->SetText(data.LevelNumber ? Format("LVL {0}", *data.LevelNumber + 1) : "");
}

} // namespace meta
