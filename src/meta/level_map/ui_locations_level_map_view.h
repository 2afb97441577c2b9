#pragma once

#include <optional>

#include "prelude.h"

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
    /// Where a level lies on the map.
    struct Place {
        int level = 0;
        int location = 0;
        int step = 0;
    };

    void OnCreate() override;
    void OnShowStarted();
    void OnShowFinished();
    bool HasMoved() const { return _last && _last->level != _current.level; }
    void FillLocations();
    UILocationLevelMapView& SpawnLocation(int location, int firstLevel, int shownLevel);
    void PlayLocationChange();
    void PlayLevelStep();
    void EndTransition();
    void SetTransitionActive(bool isActive);

    Ref<UIView> _view;
    Ref<Transform> _locationsContainer;
    Ref<UILevelMapFog> _fogContainer;
    Template<UILocationLevelMapView> _locationViewTemplate;

    Ref<IFillbox> _fillbox;
    Ref<game::LocationsLevelsSystem> _levelsSystem;
    Ref<const LocationsLevelMapViewConfig> _config;

    Ref<UILocationLevelMapView> _currentLocationView;
    /// Only while the location changes.
    Ref<UILocationLevelMapView> _previousLocationView;
    Place _current;
    /// At the previous showing of this run.
    std::optional<Place> _last;
    bool _isTransitionActive = false;

    ENGINE_COMPONENT(UILocationsLevelMapView, (Component),
                     (_view, _locationsContainer, _fogContainer, _locationViewTemplate))
};

} // namespace meta
