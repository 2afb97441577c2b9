#pragma once

#include <optional>
#include <string>
#include <vector>

#include "meta/skins/skin_ids.h"
#include "prelude.h"

namespace engine {
class Button;
class CanvasGroup;
class Image;
class Text;
} // namespace engine

namespace meta {

class UIStoreItem;

/// The button of one catalog in the store.
class UIStoreTabView : public Component {
public:
    Event<UIStoreTabView&> Clicked;

    const UIStoreItem& StoreItemTemplate() const { return *_storeItemTemplate; }
    const std::string& SkinsCatalogId() const { return _skinsCatalogId.Name(); }

private:
    void OnCreate() override;

    Template<UIStoreItem> _storeItemTemplate;
    CatalogId _skinsCatalogId;
    Ref<Button> _button;

    ENGINE_COMPONENT(UIStoreTabView, (Component), (_storeItemTemplate, _skinsCatalogId, _button))
};

/// The tab of a catalog of guns, which is locked until a level uses it.
class UIWeaponStoreTabView final : public UIStoreTabView {
public:
    /// Pictures that are tinted by whether a state holds.
    struct StateImage {
        Color GetColor(bool isActive) const { return isActive ? _activeColor : _inactiveColor; }
        void SetColor(Color color) const;
        void SetState(bool isActive) const { SetColor(GetColor(isActive)); }

        std::vector<Ref<Image>> _images;
        Color _activeColor;
        Color _inactiveColor;

        ENGINE_RECORD(StateImage, (_images, _activeColor, _inactiveColor))
    };

    bool IsAvailable() const { return _isAvailable; }
    /// No level uses the catalog.
    bool IsLocked() const { return _isLocked; }
    /// A later level is the first to use it.
    bool IsLockedByLevel() const { return _isLockedByLevel; }
    bool IsSelected() const { return _isSelected; }

    void SetAvailableState(bool isAvailable);
    void SetLockedState(bool isLocked);
    void SetLockedByLevelState(bool isLockedByLevel);
    void SetSelectedState(bool isSelected);
    /// Counted from 0.
    void SetLockedLevel(int levelNumber);

private:
    std::vector<Ref<CanvasGroup>> _activeGroups;
    std::vector<Ref<CanvasGroup>> _selectedGroups;
    std::vector<Ref<CanvasGroup>> _lockedGroups;
    std::vector<Ref<CanvasGroup>> _lockedByLevelGroups;
    Ref<Text> _lockedLevelText;
    std::string _lockedLevelTextFormat;
    bool _isAvailable = false;
    bool _isLocked = false;
    bool _isLockedByLevel = false;
    bool _isSelected = false;

    ENGINE_COMPONENT(UIWeaponStoreTabView, (UIStoreTabView),
                     (_activeGroups, _selectedGroups, _lockedGroups, _lockedByLevelGroups, _lockedLevelText,
                      _lockedLevelTextFormat))
};

} // namespace meta
