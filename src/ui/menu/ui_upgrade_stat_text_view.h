/*
 * Holds one text's animation settings and its starting look, so that the same view can be shown
 * again and again.
 */
#pragma once

#include "prelude.h"

namespace engine {
class Text;
} // namespace engine

namespace ui {

/// One text that rises and fades.
class UIUpgradeStatTextView final : public Component {
public:
    void Validate() const override;

    // The fade is joined to the move and not appended, so one duration covers both.
    float AnimationDuration() const { return _moveUpDuration; }
    void Show(std::string_view statText, Callback<UIUpgradeStatTextView&> callback = {});

private:
    void OnCreate() override;
    void OnDisable() override;

    Ref<Text> _statText;
    float _moveUpAmount = 50;
    float _moveUpDuration = 1;

    // Read once in OnCreate, before a fade can change it.
    Color _originStatTextColor;
    Vector3 _originStatTextLocalPosition{0};

    ENGINE_COMPONENT(UIUpgradeStatTextView, (Component), (_statText, _moveUpAmount, _moveUpDuration))
};

} // namespace ui
