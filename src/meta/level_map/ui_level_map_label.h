#pragma once

#include <string_view>

#include "engine/tween/tween.h"
#include "prelude.h"

namespace engine {
class Text;
} // namespace engine

namespace meta {

/// The number of a level, beside its point.
class UILevelMapLabel final : public Component {
public:
    void SetText(std::string_view text);
    float FontSize() const;
    void SetFontSize(float size);
    /// Where it sits in its look, from its anchors.
    Vector2 LocalPosition() const;
    void SetPosition(Vector2 position);
    /// Back to its authored size and place.
    void ResetSetup();
    /// Moves and resizes it together.
    Tween GetTransformTween(Vector2 position, float size, float duration);

private:
    void OnCreate() override;
    void OnDisable() override { Tween::Kill(this); }

    Ref<Text> _levelNumberText;

    float _initialFontSize = 0;
    Vector2 _initialPosition{0};

    ENGINE_COMPONENT(UILevelMapLabel, (Component), (_levelNumberText))
};

} // namespace meta
