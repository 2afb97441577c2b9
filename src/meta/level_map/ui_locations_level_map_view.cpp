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
    _view->ShowStarted.Add(this, &UILocationsLevelMapView::OnShowStarted);
    _view->ShowFinished.Add(this, &UILocationsLevelMapView::OnShowFinished);
}

void UILocationsLevelMapView::OnShowStarted() {
    const int level = _levelsSystem->LevelNumber();
    const auto address = _levelsSystem->GetLocationNumber(level);
    _current = {level, address.locationNumber, address.indexInLocation};
    if (_last && !HasMoved()) return;

    FillLocations();
    if (HasMoved() && _config->IsFirstPointChangedAtOnce()) {
        if (_previousLocationView)
            _previousLocationView->TryReplaceElementAtIndex(_last->step, EElementState::Completed, 0).Complete();
        _currentLocationView->TryReplaceElementAtIndex(_current.step - 1, EElementState::Completed, 0).Complete();
    }
    SetTransitionActive(_previousLocationView);
}

void UILocationsLevelMapView::OnShowFinished() {
    if (HasMoved()) {
        if (_previousLocationView) PlayLocationChange();
        PlayLevelStep();
    } else {
        _currentLocationView->TrySetStepActive(_current.step);
    }
    _last = _current;
}

void UILocationsLevelMapView::FillLocations() {
    Despawn(_previousLocationView);
    Despawn(_currentLocationView);
    const int firstLevel = _current.level - _current.step;
    // After a win the map starts one level back, and the animation takes the step.
    const int shownLevel = HasMoved() ? _current.level - 1 : _current.level;
    _currentLocationView = SpawnLocation(_current.location, firstLevel, shownLevel);
    // Going round to a lower location, as the repeat cycle does, there is nothing below to slide away.
    if (!_last || _last->location >= _current.location) return;
    const int previous = _current.location - 1;
    _previousLocationView =
        SpawnLocation(previous, firstLevel - _levelsSystem->GetLocationConfig(previous).LevelsCount(), shownLevel);
    _currentLocationView->Hide();
}

UILocationLevelMapView& UILocationsLevelMapView::SpawnLocation(int location, int firstLevel, int shownLevel) {
    UILocationLevelMapView& view = *Pools::Spawn(*_locationViewTemplate, _locationsContainer);
    view.Show();
    view.Setup(*_fillbox, *_levelsSystem, *_config);
    view.Fill(location, firstLevel, shownLevel);
    return view;
}

void UILocationsLevelMapView::PlayLocationChange() {
    const float duration = _config->ViewsChangeDuration();
    const float delay = _config->LineFillDuration() / 2;
    _fogContainer->MoveUp();
    _fogContainer->MoveDown(duration, delay);
    _previousLocationView->MoveDown(duration, delay);
    if (!_currentLocationView->MoveCenter(duration, delay).OnComplete([this] { EndTransition(); })) EndTransition();
}

void UILocationsLevelMapView::PlayLevelStep() {
    const float fill = _config->LineFillDuration();
    if (!_previousLocationView) return _currentLocationView->PlayTransitionLevelAnimation(_current.step, fill, 0);
    _previousLocationView->PlayTransitionLevelAnimation(_last->step + 1, fill / 2, 0);
    _currentLocationView->PlayTransitionLevelAnimation(_current.step, fill / 2,
                                                       _config->SecondPointChangeDuration() + fill);
}

void UILocationsLevelMapView::EndTransition() {
    SetTransitionActive(false);
    Despawn(_previousLocationView);
}

void UILocationsLevelMapView::SetTransitionActive(bool isActive) {
    if (std::exchange(_isTransitionActive, isActive) != isActive) TransitionActiveStateChanged(isActive);
}

} // namespace meta
