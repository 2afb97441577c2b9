/*
 * Shows the map of the current location and replays the step when the level number has changed
 * since the last showing. The start of a showing reads the current numbers and rebuilds the
 * location views if needed; its end plays the animations and only then stores the numbers as the
 * last ones. HasMoved compares the two sets, so they must differ until everything in between has
 * run. During a change of location two pooled views exist side by side, until EndTransition gives
 * the previous one back.
 */
#include "meta/level_map/ui_locations_level_map_view.h"

#include <utility>

#include "engine/scene/pools.h"
#include "engine/ui/views/ui_view.h"
#include "game/locations/locations_levels_system.h"
#include "meta/fillbox/fillbox.h"
#include "meta/level_map/locations_level_map_configs.h"
#include "meta/level_map/ui_level_map_fog.h"
#include "meta/level_map/ui_location_level_map_view.h"
#include "meta/level_map/ui_locations_level_map_element.h"

namespace meta {

namespace {

void Despawn(Ref<UILocationLevelMapView>& view) {
    // The reference is emptied before the object goes back to its pool, so a second call finds
    // null and does nothing.
    if (view) Pools::Despawn(std::exchange(view, nullptr)->GetObject());
}

} // namespace

ENGINE_REGISTER(UILocationsLevelMapView)

void UILocationsLevelMapView::Construct(IFillbox& fillbox, game::LocationsLevelsSystem& levelsSystem,
                                        const LocationsLevelMapViewConfig& config) {
    _fillbox = fillbox;
    _levelsSystem = levelsSystem;
    _config = config;
}

void UILocationsLevelMapView::OnCreate() {
    _viewEventsHandler.emplace(*_view);
    _viewEventsHandler->ShowStarted.Add(this, &UILocationsLevelMapView::OnShowStarted);
    _viewEventsHandler->ShowFinished.Add(this, &UILocationsLevelMapView::OnShowFinished);
}

void UILocationsLevelMapView::OnDestroy() {
    _viewEventsHandler.reset();
    DespawnLocationViews();
}

int UILocationsLevelMapView::IndexInLocation(int levelNumber) const {
    return _levelsSystem->GetLocationNumber(levelNumber).indexInLocation;
}

void UILocationsLevelMapView::OnShowStarted() {
    _currentLevelNumber = _levelsSystem->LevelNumber();
    _currentLocationNumber = _levelsSystem->GetLocationNumber(_currentLevelNumber).locationNumber;
    // The last number is -1 before the first showing, so that one always fills. Showing the same
    // level again keeps the views that are there.
    if (_lastLevelNumber != _currentLevelNumber) FillLocations();
    // Zero durations and Complete put the first part of the step in its end state before the map
    // is visible, leaving the rest to OnShowFinished.
    if (HasMoved() && _config->IsFirstPointChangedAtOnce()) {
        if (_previousLocationView)
            _previousLocationView->TryCompleteStep(IndexInLocation(_lastLevelNumber), 0).Complete();
        if (_currentLocationView)
            _currentLocationView->TryReplaceFirstPoint(IndexInLocation(_currentLevelNumber), 0).Complete();
    }
    if (IsLocationChangeAhead()) SetTransitionActive(true);
}

void UILocationsLevelMapView::OnShowFinished() {
    if (!HasMoved() && _currentLocationView)
        _currentLocationView->TrySetStepActive(IndexInLocation(_currentLevelNumber));
    if (IsLocationChangeAhead()) {
        _fogContainer->MoveUp(0);
        PlayLocationChange();
    }
    if (HasMoved()) PlayLevelStep();
    // Has to stay at the end: HasMoved and PlayLevelStep above still need the old level number.
    _lastLocationNumber = _currentLocationNumber;
    _lastLevelNumber = _currentLevelNumber;
}

void UILocationsLevelMapView::FillLocations() {
    DespawnLocationViews();
    // Number of the location's first level: for level 12 at index 2 it is 10.
    const int firstLevel = _currentLevelNumber - IndexInLocation(_currentLevelNumber);
    // After a win the map starts one level back, and the animation takes the step.
    const int shownLevel = HasMoved() ? _currentLevelNumber - 1 : _currentLevelNumber;
    _currentLocationView = SpawnLocation(_currentLocationNumber, firstLevel, shownLevel);
    _currentLocationView->Show();
    // Going round to a lower location, as the repeat cycle does, there is nothing below to slide away: the new
    // location is shown in place.
    if (_lastLocationNumber < 0 || _lastLocationNumber >= _currentLocationNumber) return;
    // Its first level lies its own level count below that of the current location: with a first
    // level of 10 and 6 levels in the previous location, that is 4. Both views get the same shown
    // level.
    const int previous = _currentLocationNumber - 1;
    _previousLocationView =
        SpawnLocation(previous, firstLevel - _levelsSystem->GetLocationConfig(previous).LevelsCount(), shownLevel);
    // The view shown above is hidden again, because the showing has to open on the location that
    // is being left.
    _currentLocationView->Hide();
    _previousLocationView->Show();
}

UILocationLevelMapView& UILocationsLevelMapView::SpawnLocation(int locationNumber, int locationLevelNumber,
                                                               int currentLevelNumber) {
    UILocationLevelMapView& view = *Pools::Spawn(*_locationViewTemplate, _locationsContainer);
    view.Setup(*_fillbox, *_levelsSystem, *_config);
    view.Fill(locationNumber, locationLevelNumber, currentLevelNumber);
    return view;
}

void UILocationsLevelMapView::PlayLocationChange() {
    const float duration = _config->ViewsChangeDuration();
    // Half a line fill is also the time PlayLevelStep gives the line in the previous location, so
    // the slide begins as that line is full. With a fill of 1 second both are 0.5.
    const float delay = _config->LineFillDuration() * 0.5f;
    if (_previousLocationView) _previousLocationView->MoveDown(duration, delay);
    _currentLocationView->MoveCenter(duration, delay, [this] { EndTransition(); });
    _fogContainer->MoveDown(duration, delay);
}

void UILocationsLevelMapView::PlayLevelStep() {
    float fill = _config->LineFillDuration();
    float delay = 0;
    // The step is split over two views here. The old location fills its line in half the time and
    // at once, while the new one waits for a point change and a full line fill.
    if (_previousLocationView) {
        fill = _config->LineFillDuration() * 0.5f;
        const int lastLocation = _levelsSystem->GetLocationNumber(_lastLevelNumber).locationNumber;
        // The index is that of the point the step arrives at. From index 4 in a location of 5
        // levels it is 5, one past the last point.
        _previousLocationView->PlayTransitionLevelAnimation(
            IndexInLocation(_lastLevelNumber) + 1, _levelsSystem->GetLocationConfig(lastLocation).LevelsCount(), fill,
            0, *_config);
        delay = _config->SecondPointChangeDuration() + _config->LineFillDuration();
    }
    if (_currentLocationView) {
        _currentLocationView->PlayTransitionLevelAnimation(
            IndexInLocation(_currentLevelNumber),
            _levelsSystem->GetLocationConfig(_currentLocationNumber).LevelsCount(), fill, delay, *_config);
    }
}

void UILocationsLevelMapView::EndTransition() {
    // Listeners hear of the end while the previous view still exists; it is despawned after them.
    SetTransitionActive(false);
    Despawn(_previousLocationView);
}

void UILocationsLevelMapView::SetTransitionActive(bool isActive) {
    _isTransitionActive = isActive;
    TransitionActiveStateChanged(isActive);
}

void UILocationsLevelMapView::DespawnLocationViews() {
    Despawn(_previousLocationView);
    Despawn(_currentLocationView);
}

} // namespace meta
