#pragma once

#include "engine/ui/canvas/ui_element.h"

namespace engine {

/// The root of an interface drawn over the screen; its world units are pixels from the bottom left.
/// Inside another canvas it only switches its part off when disabled, and may give that part an order of its own.
class Canvas : public UIElement {
public:
    /// Higher is in front.
    void SetSortingOrder(int order) { _sortingOrder = order; }

    Canvas& RootCanvas();
    bool IsRoot() { return &RootCanvas() == this; }
    /// Pixels per canvas unit.
    float ScaleFactor();

    void Fit() override;
    void Affect(Inheritance& inheritance) const override;

private:
    void OnCreate() override;

    std::optional<int> _sortingOrder;

    ENGINE_COMPONENT(Canvas, (UIElement), (_sortingOrder))
};

/// Beside a root canvas, makes its units a fixed share of the screen.
class CanvasScaler : public Component {
public:
    float ScaleFactor() const;
    Vector2 ReferenceResolution() const { return _referenceResolution; }
    void SetReferenceResolution(Vector2 resolution);
    /// 0 matches the reference's width to the screen's, 1 its height.
    void SetMatch(float widthOrHeight);

private:
    void Validate() const override;
    void Refit();

    Vector2 _referenceResolution{1080, 1920};
    /// Without it the whole reference fits on the screen, and the canvas is larger along one axis.
    std::optional<float> _match;

    ENGINE_COMPONENT(CanvasScaler, (Component), (_referenceResolution, _match))
};

} // namespace engine
