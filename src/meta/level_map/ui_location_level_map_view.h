#pragma once

#include <vector>

#include "engine/scene/pools.h"
#include "engine/tween/tween.h"
#include "meta/level_map/ui_locations_level_map_element.h"

namespace engine {
class AspectRatioFitter;
class Image;
class RectTransform;
} // namespace engine

namespace game {
class LocationsLevelsSystem;
}

namespace meta {

class IFillbox;
class LocationsLevelMapViewConfig;
class UILevelMapLineDataRenderer;

/// One location on the map: its picture, a point for each level, and the path through them.
class UILocationLevelMapView final : public Component, public IPoolable {
public:
    void Setup(IFillbox& fillbox, game::LocationsLevelsSystem& levelsSystem, const LocationsLevelMapViewConfig& config);
    /// `firstLevel` is the number of the location's first level.
    void Fill(int locationNumber, int firstLevel, int currentLevel);
    int StepsCount() const { return static_cast<int>(_elements.size()); }

    /// Completes the point before the step, fills the path and makes the step's point current.
    void PlayTransitionLevelAnimation(int currentStep, int stepsCount, float transitionDuration, float delay,
                                      const LocationsLevelMapViewConfig& config);
    // A step outside the location is passed over.
    void TrySetStepActive(int step);
    /// None for an index outside the location.
    Tween TryReplaceElementAtIndex(int index, EElementState state, float duration);
    Tween TryReplaceFirstPoint(int step, float duration) {
        return TryReplaceElementAtIndex(step - 1, EElementState::Completed, duration);
    }
    Tween TryReplaceSecondPoint(int step, float duration) {
        return TryReplaceElementAtIndex(step, EElementState::Current, duration);
    }
    Tween TryCompleteStep(int step, float duration) {
        return TryReplaceElementAtIndex(step, EElementState::Completed, duration);
    }

    void Show();
    /// One screen above.
    void Hide();
    void MoveCenter(float duration, float delay, Tween::Action onComplete = {});
    /// One screen below.
    void MoveDown(float duration, float delay, Tween::Action onComplete = {});

private:
    void OnSpawn() override {}
    void OnDespawn() override;
    const UILocationsLevelMapElement& TemplateOf(EElementState state) const;

    Ref<RectTransform> _container;
    Ref<RectTransform> _levelsContainer;
    Ref<Image> _backgroundImage;
    Ref<AspectRatioFitter> _backgroundAspectRatioFitter;
    Ref<UILevelMapLineDataRenderer> _lineRenderer;
    Template<UILocationsLevelMapElement> _completedElementTemplate;
    Template<UILocationsLevelMapElement> _currentElementTemplate;
    Template<UILocationsLevelMapElement> _upcomingElementTemplate;

    Ref<IFillbox> _fillbox;
    Ref<game::LocationsLevelsSystem> _levelsSystem;
    Ref<const LocationsLevelMapViewConfig> _config;
    std::vector<Ref<UILocationsLevelMapElement>> _elements;

    ENGINE_COMPONENT(UILocationLevelMapView, (Component),
                     (_container, _levelsContainer, _backgroundImage, _backgroundAspectRatioFitter, _lineRenderer,
                      _completedElementTemplate, _currentElementTemplate, _upcomingElementTemplate))
};

} // namespace meta
