/*
 * Ties an element to the RectTransform of its object, adding one if needed, and works out on
 * demand what that object inherits. Attaching in OnCreate is what lets the canvas find the
 * element.
 */
#include "engine/ui/canvas/ui_element.h"

#include "engine/engine.h"

namespace engine {
namespace {

Inheritance InheritanceOf(Transform* transform) {
    if (!transform) return {};
    // Ancestors come first, as in CanvasSystem::Collect, so a mask sees the motion and clip from
    // above it.
    Inheritance inheritance = InheritanceOf(transform->Parent());
    if (const RectTransform* rect = transform->GetObject().GetComponent<RectTransform>()) {
        for (const UIElement* element : rect->Elements()) {
            if (element) element->Affect(inheritance);
        }
    }
    return inheritance;
}

} // namespace

RectTransform& UIElement::GetRectTransform() const {
    if (!_rectTransform) _rectTransform = GetObject().GetOrAddComponent<RectTransform>();
    return *_rectTransform;
}

Inheritance UIElement::Inherited() const { return InheritanceOf(&GetTransform()); }

void UIElement::OnCreate() { GetRectTransform().Attach(*this); }

} // namespace engine
