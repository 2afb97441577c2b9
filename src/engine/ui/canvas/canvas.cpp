/*
 * Sizes root canvases to the screen and works out their scale. The topmost canvas decides the
 * scale for those nested in it, through its scaler if it has one. Changing a scaler's settings
 * fits its canvas again at once.
 */
#include "engine/ui/canvas/canvas.h"

#include "engine/engine.h"
#include "engine/input/screen.h"
#include "engine/ui/canvas/canvas_system.h"

namespace engine {

ENGINE_REGISTER(Canvas)
ENGINE_REGISTER(CanvasScaler)

Canvas& Canvas::RootCanvas() {
    Canvas* root = this;
    // Climbs to the very top instead of stopping at the first canvas, since canvases can nest.
    for (Transform* above = GetTransform().Parent(); above; above = above->Parent()) {
        if (Canvas* canvas = above->GetObject().GetComponent<Canvas>()) root = canvas;
    }
    return *root;
}

float Canvas::ScaleFactor() {
    const CanvasScaler* scaler = RootCanvas().GetComponent<CanvasScaler>();
    return scaler ? scaler->ScaleFactor() : 1;
}

void Canvas::Fit() {
    if (!IsRoot()) return;
    const Vector3 scale(ScaleFactor());
    if (GetTransform().LocalScale() != scale) GetTransform().SetLocalScale(scale);
    // Dividing by the scale makes the scaled canvas cover the screen: 1920 by 1080 at scale 2
    // gives a size of 960 by 540.
    GetRectTransform().SetSize(Screen::Size() / scale.x);
    GetRectTransform().SetAnchoredPosition(Screen::Size() * GetRectTransform().Pivot());
}

void Canvas::Affect(Inheritance& inheritance) const {
    // Only ever adds to the flag, so an enabled canvas cannot undo a disabled one above it.
    inheritance.isSwitchedOff |= !IsEnabled();
    inheritance.sortingOrder = _sortingOrder.value_or(inheritance.sortingOrder);
}

void Canvas::OnCreate() {
    UIElement::OnCreate();
    Global<CanvasSystem>().Add(*this);
    Fit();
}

float CanvasScaler::ScaleFactor() const {
    const Vector2 ratios = Screen::Size() / _referenceResolution;
    // With ratios of 2 and 1, a match of 0 gives 2, 1 gives 1 and 0.5 about 1.41. Without a match
    // the smaller ratio wins, so the whole reference area fits.
    return _match ? std::pow(ratios.x, 1 - *_match) * std::pow(ratios.y, *_match) : Math::Min(ratios.x, ratios.y);
}

void CanvasScaler::SetReferenceResolution(Vector2 resolution) {
    _referenceResolution = resolution;
    Refit();
}

void CanvasScaler::SetMatch(float widthOrHeight) {
    _match = widthOrHeight;
    Refit();
}

void CanvasScaler::Validate() const {
    Require(_referenceResolution.x > 0 && _referenceResolution.y > 0, "the reference resolution must be above zero");
}

void CanvasScaler::Refit() {
    if (Canvas* canvas = GetComponent<Canvas>()) canvas->Fit();
}

} // namespace engine
