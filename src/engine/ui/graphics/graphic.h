#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/canvas/ui_element.h"

namespace engine {

/// Base of what a canvas draws.
class Graphic : public UIElement {
public:
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    float Alpha() const { return _color.a; }
    void SetAlpha(float alpha) { _color.a = alpha; }

    /// A second colour, multiplied with the first, for showing a state without losing the authored look.
    Color Tint() const { return _tint; }
    void SetTint(Color tint);
    /// In unscaled time.
    void CrossFadeTint(Color tint, float duration);

    void SetBlocksPointer(bool blocks) { _blocksPointer = blocks; }
    bool IsPointerTarget() const override { return _blocksPointer && IsEnabled(); }

protected:
    Color DrawnColor() const { return _color * _tint; }

private:
    Color _color;
    bool _blocksPointer = false;

    Color _tint;
    Tween _tintFade;

    ENGINE_COMPONENT(Graphic, (UIElement), (_color, _blocksPointer))
};

} // namespace engine
