/*
 * A list of store items with at most one selected item and at most one scroll under way. Callers
 * create the items, select one by its skin and then ask for the scroll.
 */
#pragma once

#include <vector>

#include "prelude.h"

namespace engine {
class LayoutGroup;
class ScrollRect;
} // namespace engine

namespace foundation {
class SceneRoutinesRunner;
}

namespace meta {

class ISkin;
class StoreItemsDespawner;
class StoreItemsFactory;
class UIStoreItem;
class UIStoreTabView;
struct SkinData;

/// The store's scrolling list.
class UIStoreItemsController final : public Component {
public:
    Event<UIStoreItem&> ItemClicked;

    void Construct(foundation::SceneRoutinesRunner& routinesRunner, StoreItemsFactory& factory,
                   StoreItemsDespawner& despawner);

    void SetSelectedSkin(const ISkin& skin);
    /// The first item that shows that very skin.
    Ref<UIStoreItem> TryGetItem(const ISkin& skin) const;
    void UnselectCurrentActiveItem();
    // The way to empty the list while an item may be selected or a scroll may be running.
    void ClearItems();
    // Leaves the selection and the scroll alone, which is why ClearItems deals with both first.
    void DespawnAllItems();
    /// At the end of the list.
    void CreateSkinItem(const UIStoreTabView& tab, const SkinData& data);
    UIStoreItem& SpawnSkinItem(const UIStoreTabView& tab, const SkinData& data);
    void DespawnItem(UIStoreItem& item);
    void ScrollToSelectedSkin(bool instant);

private:
    void OnDestroy() override;
    void OnItemClicked(UIStoreItem& item) { ItemClicked(item); }
    Routine ScrollRoutine(bool instant);

    // Optional: without it the scroll skips the rebuild and the frame that follows.
    Ref<LayoutGroup> _itemsGrid;
    Ref<ScrollRect> _scrollRect;
    Ref<Transform> _itemsContainer;
    // In seconds; zero places the list at once.
    float _scrollDuration = 0.3f;

    Ref<foundation::SceneRoutinesRunner> _routinesRunner;
    Ref<StoreItemsFactory> _storeItemsFactory;
    Ref<StoreItemsDespawner> _storeItemsDespawner;
    std::vector<Ref<UIStoreItem>> _items;
    // Null or one of _items, so it has to be dropped before they are despawned.
    Ref<UIStoreItem> _selectedSkinItem;
    RoutineHandle _scrollToSelectedSkinRoutine;

    ENGINE_COMPONENT(UIStoreItemsController, (Component), (_itemsGrid, _scrollRect, _itemsContainer, _scrollDuration))
};

} // namespace meta
