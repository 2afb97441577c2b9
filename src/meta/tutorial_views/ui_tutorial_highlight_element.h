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

class UIBorderBouncer;

/// Keeps its rectangle over another one. It follows before each frame is drawn, size and all, so that a hole never
/// trails its target by a frame nor leaves part of a target that grew uncovered.
class UISyncRectTransforms final : public Component {
public:
    void SetTarget(RectTransform& target);

private:
    void OnCreate() override;
    void OnLateUpdate() override;

    Ref<RectTransform> _rectTransform;
    Ref<RectTransform> _target;

    ENGINE_COMPONENT(UISyncRectTransforms, (Component), ())
};

/// A bouncing border around an element.
class UITutorialElementBorder final : public Component {
public:
    /// Over the target, bouncing.
    void ActivateBorderBouncer(RectTransform& target);
    void DeactivateBorderBouncer();

private:
    void OnCreate() override;

    Ref<UIBorderBouncer> _borderBouncer;
    Ref<RectTransform> _rectTransform;

    ENGINE_COMPONENT(UITutorialElementBorder, (Component), (_borderBouncer))
};

/// The overlay's holes and bouncing borders, by the id of the element that they mark.
class UITutorialHighlightElement final : public Component {
public:
    void ShowHole(const std::string& id, const std::vector<Ref<RectTransform>>& targets);
    void HideHole(const std::string& id);
    void ShowAnimation(const std::string& id, RectTransform& target);
    void HideAnimation(const std::string& id) { RemoveAnimatedBorder(id); }
    void RemoveAnimatedBorder(const std::string& id);

private:
    void OnDisable() override;
    Ref<RectTransform> CreateHole(RectTransform& target);
    Ref<UITutorialElementBorder> CreateAnimatedBorder(RectTransform& target);
    void ClearHoles();
    void ClearBorders();

    Ref<Transform> _holesContainer;
    Template<RectTransform> _elementHoleTemplate;
    Ref<Transform> _bordersContainer;
    Template<UITutorialElementBorder> _elementBorderTemplate;
    std::map<std::string, std::vector<Ref<RectTransform>>> _activeHoles;
    std::map<std::string, Ref<UITutorialElementBorder>> _activeBorders;

    ENGINE_COMPONENT(UITutorialHighlightElement, (Component),
                     (_holesContainer, _elementHoleTemplate, _bordersContainer, _elementBorderTemplate))
};

} // namespace meta
