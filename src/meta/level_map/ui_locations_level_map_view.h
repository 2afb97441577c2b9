#pragma once

#include <optional>

#include "foundation/views/ui_view_events_handler.h"

namespace engine {
class UIView;
}

namespace game {
class LocationsLevelsSystem;
}

namespace meta {

class IFillbox;
class LocationsLevelMapViewConfig;
class UILevelMapFog;
class UILocationLevelMapView;

/// The map behind the menu. Shown after a win, it replays the step to the new level, and into a new location.
class UILocationsLevelMapView final : public Component {
public:
    Event<bool> TransitionActiveStateChanged;

    void Construct(IFillbox& fillbox, game::LocationsLevelsSystem& levelsSystem,
                   const LocationsLevelMapViewConfig& config);

    /// From the start of a showing in a new location until that has slid into place.
    bool IsTransitionActive() const { return _isTransitionActive; }

private:
    /// Below 0 a number is invalid.
    static constexpr int INVALID_NUMBER = -1;

    void OnCreate() override;
    void OnDestroy() override;
    void OnShowStarted();
    void OnShowFinished();
    /// The level number changed since the previous showing.
    bool HasMoved() const { return _lastLevelNumber >= 0 && _lastLevelNumber != _currentLevelNumber; }
    /// Both location views are there to slide.
    bool IsLocationChangeAhead() const { return _currentLocationView && _previousLocationView; }
    int IndexInLocation(int levelNumber) const;
    void FillLocations();
    UILocationLevelMapView& SpawnLocation(int locationNumber, int locationLevelNumber, int currentLevelNumber);
    void PlayLocationChange();
    void PlayLevelStep();
    void EndTransition();
    void SetTransitionActive(bool isActive);
    void DespawnLocationViews();

    Ref<UIView> _view;
    Ref<Transform> _locationsContainer;
    Ref<UILevelMapFog> _fogContainer;
    Template<UILocationLevelMapView> _locationViewTemplate;

    Ref<IFillbox> _fillbox;
    Ref<game::LocationsLevelsSystem> _levelsSystem;
    Ref<const LocationsLevelMapViewConfig> _config;

    std::optional<foundation::UIViewEventsHandler> _viewEventsHandler;
    Ref<UILocationLevelMapView> _currentLocationView;
    /// Only while the location changes.
    Ref<UILocationLevelMapView> _previousLocationView;
    /// At the previous showing of this run.
    int _lastLocationNumber = INVALID_NUMBER;
    int _lastLevelNumber = INVALID_NUMBER;
    int _currentLevelNumber = INVALID_NUMBER;
    int _currentLocationNumber = INVALID_NUMBER;
    bool _isTransitionActive = false;

    ENGINE_COMPONENT(UILocationsLevelMapView, (Component),
                     (_view, _locationsContainer, _fogContainer, _locationViewTemplate))
};

} // namespace meta
