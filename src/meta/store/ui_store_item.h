#pragma once

#include <optional>

#include "meta/skins/skin.h"

namespace engine {
class Button;
class Image;
class Sprite;
class Text;
} // namespace engine

namespace meta {

/// What a store item shows.
struct SkinData {
    Ref<ISkin> Skin;
    /// By the player's level.
    bool IsUnlocked = false;
    bool IsCurrent = false;
    /// Counted from 0; none for a skin that no level unlocks (rather than the largest int, whose "LVL" text would
    /// overflow).
    std::optional<int> LevelNumber;
    /// Owned.
    bool IsAvailable = false;

    bool IsOpen() const { return IsUnlocked || IsAvailable; }
};

/// One skin in the store's list.
class UIStoreItem : public Component {
public:
    /// Before it is redrawn.
    Event<UIStoreItem&> SkinDataUpdated;
    Event<UIStoreItem&> Clicked;

    const SkinData& GetSkinData() const { return _skinData; }
    Ref<Sprite> IconSprite() const;
    bool IsAvailable() const { return _isAvailable; }
    bool IsCurrent() const { return _isCurrent; }

    void Setup(const SkinData& data);
    virtual void SetSelectedState(bool isSelected) { _selectedBackPanel->SetActive(isSelected); }
    virtual void SetSkinData(const SkinData& data);
    void UpdateItemState() { UpdateItemState(_skinData); }
    void ChangeIconSprite(Ref<Sprite> sprite);

protected:
    void OnCreate() override;
    void OnDisable() override;

    Ref<Image> _icon;

private:
    void UpdateItemState(const SkinData& data);

    Ref<GameObject> _markerPanel;
    Ref<GameObject> _lockedMark;
    Ref<GameObject> _unlockedMark;
    Ref<GameObject> _currentMark;
    Ref<GameObject> _selectedBackPanel;
    Ref<GameObject> _lockedBackPanel;
    Ref<GameObject> _lockPanel;
    Ref<GameObject> _levelPanel;
    Ref<Text> _levelText;
    Ref<Button> _button;
    SkinData _skinData;
    bool _isAvailable = false;
    bool _isCurrent = false;

    ENGINE_COMPONENT(UIStoreItem, (Component),
                     (_icon, _markerPanel, _lockedMark, _unlockedMark, _currentMark, _selectedBackPanel,
                      _lockedBackPanel, _lockPanel, _levelPanel, _levelText, _button))
};

} // namespace meta
