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

    void CreateSkinItem(const UIStoreTabView& tab, const SkinData& data);
    Ref<UIStoreItem> TryGetItem(const ISkin& skin) const;
    void ClearItems();
    void SetSelectedSkin(const ISkin& skin);
    void ScrollToSelectedSkin(bool instant);

private:
    void Select(Ref<UIStoreItem> item);
    Routine ScrollRoutine(bool instant);

    Ref<LayoutGroup> _itemsGrid;
    Ref<ScrollRect> _scrollRect;
    Ref<Transform> _itemsContainer;
    float _scrollDuration = 0.3f;

    Ref<foundation::SceneRoutinesRunner> _routinesRunner;
    Ref<StoreItemsFactory> _storeItemsFactory;
    Ref<StoreItemsDespawner> _storeItemsDespawner;
    std::vector<Ref<UIStoreItem>> _items;
    Ref<UIStoreItem> _selectedSkinItem;
    RoutineHandle _scrollToSelectedSkinRoutine;

    ENGINE_COMPONENT(UIStoreItemsController, (Component), (_itemsGrid, _scrollRect, _itemsContainer, _scrollDuration))
};

} // namespace meta
