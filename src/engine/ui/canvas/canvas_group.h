#pragma once

#include "engine/ui/canvas/ui_element.h"

namespace engine {

/// Fades, deadens or lets touches through an object and all below it.
class CanvasGroup : public UIElement {
public:
    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = Math::Clamp01(alpha); }
    bool IsInteractable() const { return _interactable; }
    void SetInteractable(bool isInteractable) { _interactable = isInteractable; }
    void SetBlocksPointer(bool blocks) { _blocksPointer = blocks; }

    void Affect(Inheritance& inheritance) const override;

private:
    float _alpha = 1;
    bool _interactable = true;
    bool _blocksPointer = true;

    ENGINE_COMPONENT(CanvasGroup, (UIElement), (_alpha, _interactable, _blocksPointer))
};

} // namespace engine
