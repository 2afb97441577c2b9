/*
 * Builds interface objects in code, each centred on a parent rectangle with a given offset and
 * size. Both public functions go through one template, so text and images are placed by the same
 * steps.
 */
#include "framework/interface/gui_utils.h"

#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"

namespace framework::GUIUtils {
namespace {

template <class Element>
Element& CreateUnder(std::string name, RectTransform& parent, Vector2 offset, Vector2 size) {
    auto& element = GameObject::Create(std::move(name), parent.GetTransform()).AddComponent<Element>();
    element.GetRectTransform().SetAnchor(EAnchor::Center);
    element.GetRectTransform().SetSize(size);
    element.GetTransform().SetLocalPosition({offset, 0});
    return element;
}

} // namespace

Text& CreateTextUnder(std::string name, RectTransform& parent, EAlignment anchor, Vector2 offset) {
    // Reads the parent's size once, at creation, and gives it to the text as a size of its own.
    Text& text = CreateUnder<Text>(std::move(name), parent, offset, parent.Size());
    text.SetAlignment(anchor);
    return text;
}

Image& CreateImageUnder(std::string name, RectTransform& parent, Vector2 offset, Vector2 size) {
    return CreateUnder<Image>(std::move(name), parent, offset, size);
}

} // namespace framework::GUIUtils
