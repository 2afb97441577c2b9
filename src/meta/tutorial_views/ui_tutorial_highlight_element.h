#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "prelude.h"

namespace engine {
class RectTransform;
}

namespace meta {

/// Keeps its rectangle over another one.
class UISyncRectTransforms final : public Component {
public:
    void SetTarget(RectTransform& target);

private:
    void OnLateUpdate() override;

    Ref<RectTransform> _target;

    ENGINE_COMPONENT(UISyncRectTransforms, (Component), ())
};

/// The overlay's holes and bouncing borders, by the id of the element that they mark.
class UITutorialHighlightElement final : public Component {
public:
    void ShowHole(const std::string& id, const std::vector<Ref<RectTransform>>& targets);
    void HideHole(const std::string& id) { Remove(_activeHoles, id); }
    void ShowAnimation(const std::string& id, RectTransform& target);
    void HideAnimation(const std::string& id) { Remove(_activeBorders, id); }

private:
    using Markers = std::map<std::string, std::vector<Ref<GameObject>>>;

    void OnDisable() override;
    static void RemoveDuplicate(Markers& markers, const std::string& id, std::string_view operation);
    static void Remove(Markers& markers, const std::string& id);

    Ref<Transform> _holesContainer;
    Template<UISyncRectTransforms> _elementHoleTemplate;
    Ref<Transform> _bordersContainer;
    Template<UISyncRectTransforms> _elementBorderTemplate;
    Markers _activeHoles;
    Markers _activeBorders;

    ENGINE_COMPONENT(UITutorialHighlightElement, (Component),
                     (_holesContainer, _elementHoleTemplate, _bordersContainer, _elementBorderTemplate))
};

} // namespace meta
