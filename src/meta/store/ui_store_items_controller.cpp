/*
 * Fills the scroll list with spawned items, marks one as selected and moves the list to it.
 * CreateSkinItem records each item in _items, and DespawnAllItems hands them all back together.
 * Selecting comes before scrolling: SetSelectedSkin stores the item that ScrollToSelectedSkin aims
 * at, and with none stored no scroll starts. ClearItems takes this down in reverse, first the
 * scroll, then the selection, then the items.
 */
#include "meta/store/ui_store_items_controller.h"

#include <utility>

#include "engine/ui/canvas/rect_transform.h"
#include "engine/ui/layout/layout_group.h"
#include "engine/ui/widgets/scroll_rect.h"
#include "foundation/routines/routines_runner.h"
#include "foundation/views/ui_scroll_rect_extensions.h"
#include "meta/skins/skin.h"
#include "meta/store/store_items_factory.h"
#include "meta/store/ui_store_item.h"
#include "meta/store/ui_store_tab_view.h"

namespace meta {

ENGINE_REGISTER(UIStoreItemsController)

void UIStoreItemsController::Construct(foundation::SceneRoutinesRunner& routinesRunner, StoreItemsFactory& factory,
                                       StoreItemsDespawner& despawner) {
    _routinesRunner = routinesRunner;
    _storeItemsFactory = factory;
    _storeItemsDespawner = despawner;
}

void UIStoreItemsController::OnDestroy() { _scrollToSelectedSkinRoutine.Stop(); }

void UIStoreItemsController::CreateSkinItem(const UIStoreTabView& tab, const SkinData& data) {
    _items.emplace_back(SpawnSkinItem(tab, data));
}

// Does not record the item in _items, so a caller that bypasses CreateSkinItem has to keep it and
// despawn it itself.
UIStoreItem& UIStoreItemsController::SpawnSkinItem(const UIStoreTabView& tab, const SkinData& data) {
    UIStoreItem& item = _storeItemsFactory->SpawnSkinItem(tab, data, *_itemsContainer);
    item.Clicked.Add(this, &UIStoreItemsController::OnItemClicked);
    return item;
}

void UIStoreItemsController::DespawnItem(UIStoreItem& item) {
    // Pairs with the Add in SpawnSkinItem; without it an item that is spawned again would be
    // subscribed a second time.
    item.Clicked.Remove(this, &UIStoreItemsController::OnItemClicked);
    _storeItemsDespawner->DespawnSkinItem(item);
}

Ref<UIStoreItem> UIStoreItemsController::TryGetItem(const ISkin& skin) const {
    for (const Ref<UIStoreItem>& item : _items) {
        if (item->GetSkinData().Skin == &skin) return item;
    }
    return nullptr;
}

void UIStoreItemsController::ClearItems() {
    // A scroll still on its way would move the list towards an item that has gone back to its pool.
    _scrollToSelectedSkinRoutine.Stop();
    UnselectCurrentActiveItem();
    DespawnAllItems();
}

void UIStoreItemsController::DespawnAllItems() {
    // The list is emptied before the first despawn, so no lookup can find an item that has already
    // been handed back.
    for (const Ref<UIStoreItem>& item : std::exchange(_items, {})) DespawnItem(*item);
}

void UIStoreItemsController::UnselectCurrentActiveItem() {
    if (const Ref<UIStoreItem> item = std::exchange(_selectedSkinItem, nullptr)) item->SetSelectedState(false);
}

void UIStoreItemsController::SetSelectedSkin(const ISkin& skin) {
    const Ref<UIStoreItem> item = TryGetItem(skin);
    // A skin without an item leaves the earlier selection as it was.
    if (!item) return Log::Error("UIStoreTabsView->SetSelectedSkin->Id = '{}'", skin.Id());
    if (item == _selectedSkinItem) return;
    UnselectCurrentActiveItem();
    _selectedSkinItem = item;
    item->SetSelectedState(true);
}

void UIStoreItemsController::ScrollToSelectedSkin(bool instant) {
    _scrollToSelectedSkinRoutine.Stop();
    if (_selectedSkinItem) _scrollToSelectedSkinRoutine = _routinesRunner->StartRoutine(ScrollRoutine(instant));
}

Routine UIStoreItemsController::ScrollRoutine(bool instant) {
    co_await EndOfFrame();
    // The target is worked out from the item's position, so the grid must have placed newly
    // created items before it is read.
    if (_itemsGrid) {
        _itemsGrid->Rebuild();
        co_await NextFrame();
    }
    // A list still coasting from the player's fling would carry on past the item once the scroll has placed it.
    _scrollRect->StopMovement();
    Transform& content = _scrollRect->Content().GetTransform();
    const Vector3 start = content.LocalPosition();
    const Vector3 target(foundation::UIScrollRectExtensions::GetSnapToPositionToBringChildIntoView(
                             *_scrollRect, _selectedSkinItem->GetTransform()),
                         0);
    // Starts at one frame's delta so that the first step already moves. With a duration of 0.3 and
    // frames of 0.125 the list is placed at about 0.42 and 0.83 of the way, then 0.375 ends the
    // loop and the line after it sets the exact target. An instant scroll or a zero duration skips
    // the loop, and so the division.
    for (float elapsed = Time::Delta(); !instant && elapsed < _scrollDuration; elapsed += Time::Delta()) {
        content.SetLocalPosition(Math::Lerp(start, target, elapsed / _scrollDuration));
        co_await NextFrame();
    }
    content.SetLocalPosition(target);
}

} // namespace meta
