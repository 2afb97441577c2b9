#pragma once

#include "prelude.h"

namespace engine {
class Button;
} // namespace engine

namespace ui {

/// A switch that never flips by itself: it reports the click, and shows what it is told.
class UISettingToggle final : public Component {
public:
    Event<> Clicked;
    Event<bool> ActiveChanged;

    void Validate() const override;

    bool IsActive() const { return _isActive; }
    void SetActive(bool isActive);

private:
    void OnCreate() override;

    Ref<Button> _button;
    Ref<GameObject> _onToggle;
    Ref<GameObject> _offToggle;
    bool _isActive = false;

    ENGINE_COMPONENT(UISettingToggle, (Component), (_button, _onToggle, _offToggle))
};

} // namespace ui
