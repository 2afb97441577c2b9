#pragma once

#include <string>
#include <utility>
#include <vector>

#include "prelude.h"

namespace engine {
class RectTransform;
}

namespace meta {

class TutorialHighlightSystem;
class UIStoreItem;
class UITutorialStepSystem;

/// Lets tutorial steps point at the element on its object.
class UITutorialButton : public Component {
public:
    const std::string& Id() const { return _id; }
    /// Empty for none.
    const std::string& Parameter() const { return _parameter; }
    void SetParameter(std::string parameter) { _parameter = std::move(parameter); }
    const std::vector<Ref<RectTransform>>& HoleRectTransforms() const { return _holeRectTransforms; }
    Ref<RectTransform> AnimatedBordersRectTransform() const { return _borderRectTransform; }

private:
    std::string _id;
    std::vector<Ref<RectTransform>> _holeRectTransforms;
    Ref<RectTransform> _borderRectTransform;
    std::string _parameter;

    ENGINE_COMPONENT(UITutorialButton, (Component), (_id, _holeRectTransforms, _borderRectTransform))
};

/// Known by its id alone.
class UITutorialButtonDefault final : public UITutorialButton {
public:
    void Construct(UITutorialStepSystem& uiTutorialStepSystem, TutorialHighlightSystem& highlightSystem);

private:
    void OnStart() override;
    void OnDestroy() override;
    void OnElementHighlightRequested(const std::string& id, const std::string& /*parameter*/, bool animatedBorder);
    void OnElementFadeRequested(const std::string& id, const std::string& /*parameter*/);

    Ref<UITutorialStepSystem> _uiTutorialStepSystem;
    Ref<TutorialHighlightSystem> _highlightSystem;

    ENGINE_COMPONENT(UITutorialButtonDefault, (UITutorialButton), ())
};

/// A store item, known by its id and the id of the skin that it shows. Pooled items are enabled before they are
/// first injected, so it listens to the steps from whichever comes last of its injection, its enabling and its
/// first frame.
class UITutorialButtonAdvanced final : public UITutorialButton {
public:
    void Construct(UITutorialStepSystem& uiTutorialStepSystem, TutorialHighlightSystem& highlightSystem);

private:
    void OnCreate() override;
    void OnEnable() override { Subscribe(); }
    void OnStart() override { Subscribe(); }
    void OnDisable() override;
    void OnDestroy() override;
    void Subscribe();
    void Unsubscribe();
    void OnSkinDataUpdated(UIStoreItem& item);
    /// For an item that turns up while its step runs.
    void HighlightElementIfNeeded();
    void OnElementHighlightRequested(const std::string& id, const std::string& parameter, bool animatedBorder);
    void OnElementFadeRequested(const std::string& id, const std::string& parameter);
    bool IsOwn(const std::string& id, const std::string& parameter) const;
    void Highlight(bool animatedBorder);
    void Fade();

    Ref<UIStoreItem> _storeItem;
    Ref<UITutorialStepSystem> _uiTutorialStepSystem;
    Ref<TutorialHighlightSystem> _highlightSystem;
    bool _wasInjected = false;
    bool _wasSubscribed = false;
    bool _isHighlighted = false;

    ENGINE_COMPONENT(UITutorialButtonAdvanced, (UITutorialButton), (_storeItem))
};

} // namespace meta
