#pragma once

#include <string>
#include <vector>

#include "prelude.h"

namespace engine {
class RectTransform;
}

namespace meta {

class TutorialHighlightSystem;
class UIStoreItem;
class UITutorialStepSystem;
struct TutorialUIElement;

/// Lets tutorial steps point at the button on its object.
class UITutorialButton : public Component {
public:
    void Construct(UITutorialStepSystem& stepSystem, TutorialHighlightSystem& highlightSystem);

    const std::string& Id() const { return _id; }
    const std::string& Parameter() const { return _parameter; }
    const std::vector<Ref<RectTransform>>& HoleRectTransforms() const { return _holeRectTransforms; }
    Ref<RectTransform> AnimatedBordersRectTransform() const { return _borderRectTransform; }

protected:
    /// Moves the highlight along with it.
    void SetParameter(std::string parameter);

private:
    virtual bool Matches(const TutorialUIElement& element) const = 0;
    /// For an element that turns up while its step runs.
    void HighlightElementIfNeeded();
    void Highlight(bool animatedBorder);
    void Fade();

    std::string _id;
    std::vector<Ref<RectTransform>> _holeRectTransforms;
    Ref<RectTransform> _borderRectTransform;

    Ref<UITutorialStepSystem> _uiTutorialStepSystem;
    Ref<TutorialHighlightSystem> _highlightSystem;
    std::string _parameter;
    bool _isHighlighted = false;

    ENGINE_COMPONENT(UITutorialButton, (Component), (_id, _holeRectTransforms, _borderRectTransform))
};

/// Known by its id alone.
class UITutorialButtonDefault final : public UITutorialButton {
private:
    bool Matches(const TutorialUIElement& element) const override;

    ENGINE_COMPONENT(UITutorialButtonDefault, (UITutorialButton), ())
};

/// A store item, known by its id and the skin that it shows.
class UITutorialButtonAdvanced final : public UITutorialButton {
private:
    void OnCreate() override;
    void OnDisable() override { SetParameter({}); }
    bool Matches(const TutorialUIElement& element) const override;

    Ref<UIStoreItem> _storeItem;

    ENGINE_COMPONENT(UITutorialButtonAdvanced, (UITutorialButton), (_storeItem))
};

} // namespace meta
