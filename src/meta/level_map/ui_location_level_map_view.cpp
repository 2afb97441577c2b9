/*
 * Lays out one location, with its picture, an element for each level and the path, and animates
 * progress and slides on it. Setup stores the services that Fill reads, and Fill creates the
 * elements that the step methods address by index. Fill appends to the list, so a reused view has
 * to pass through OnDespawn before it is filled again. Step animations are bound to the view,
 * slides to its container.
 */
#include "meta/level_map/ui_location_level_map_view.h"

#include <utility>

#include "engine/ui/canvas/rect_transform.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/sprite.h"
#include "engine/ui/layout/aspect_ratio_fitter.h"
#include "game/levels/level_config.h"
#include "game/locations/location.h"
#include "game/locations/locations_levels_system.h"
#include "meta/fillbox/fillbox.h"
#include "meta/level_map/locations_level_map_configs.h"
#include "meta/level_map/ui_level_map_fog.h"
#include "meta/level_map/ui_level_map_line_data_renderer.h"
#include "meta/level_map/ui_locations_level_map_element_container.h"

namespace meta {

ENGINE_REGISTER(UILocationLevelMapView)

void UILocationLevelMapView::Setup(IFillbox& fillbox, game::LocationsLevelsSystem& levelsSystem,
                                   const LocationsLevelMapViewConfig& config) {
    _fillbox = fillbox;
    _levelsSystem = levelsSystem;
    _config = config;
}

void UILocationLevelMapView::Fill(int locationNumber, int firstLevel, int currentLevel) {
    const game::Location& location = _levelsSystem->GetLocation(locationNumber);
    const Vector2 pictureSize = location.GetBackground()->Size();
    _backgroundImage->SetSprite(location.GetBackground());
    _backgroundAspectRatioFitter->SetAspectRatio(pictureSize.x / pictureSize.y);

    const Vector2 area = _levelsContainer->Size();
    const float stepHeight = area.y / static_cast<float>(location.LevelsCount());
    std::vector<Vector3> positions;
    for (int step = 0; step < location.LevelsCount(); ++step) {
        const int number = firstLevel + step;
        // With a first level of 10 and a current level of 12, steps 0 and 1 are completed, step 2
        // is current and the rest are upcoming.
        const EElementState state = number < currentLevel    ? EElementState::Completed
                                    : number == currentLevel ? EElementState::Current
                                                             : EElementState::Upcoming;
        const LevelMapLevel level{number, _levelsSystem->GetLevelConfig(number).LevelType(),
                                  _fillbox->HasReward(number)};
        // Both axes are measured from the middle of the area. The pattern gives x as a share of
        // half the width: 0.5 of a width of 1000 is 250. In y each level sits mid-row: five levels
        // in a height of 1000 have rows of 200, from -400 for step 0 to 400 for step 4.
        const Vector2 position(area.x * location.GetDeltaXPattern().at(step) / 2,
                               (static_cast<float>(step) + 0.5f) * stepHeight - area.y / 2);
        UILocationsLevelMapElement& element =
            *_elements.emplace_back(Pools::Spawn(TemplateOf(state), _levelsContainer->GetTransform()));
        element.Setup(*_config, state, level, position);
        // Read after Setup has placed the element, as the path needs its final world centre.
        positions.push_back(element.Position());
    }
    // The step may lie outside the location: below 0 the whole path is future, and at the levels
    // count or above it is all past. Location 0 has none below it, hence no first line.
    _lineRenderer->BuildSpline(positions, currentLevel - firstLevel, locationNumber > 0);
}

void UILocationLevelMapView::OnDespawn() {
    Tween::Kill(this);
    // Slides made by MoveByAnchors have the container as their key, so killing by the view alone
    // would leave them running.
    Tween::Kill(_container);
    _lineRenderer->ClearLines();
    for (const auto& element : std::exchange(_elements, {})) Pools::Despawn(element->GetObject());
}

const UILocationsLevelMapElement& UILocationLevelMapView::TemplateOf(EElementState state) const {
    // Any state but these first two gets the upcoming template.
    if (state == EElementState::Completed) return *_completedElementTemplate;
    return state == EElementState::Current ? *_currentElementTemplate : *_upcomingElementTemplate;
}

void UILocationLevelMapView::PlayTransitionLevelAnimation(int currentStep, int stepsCount, float transitionDuration,
                                                          float delay, const LocationsLevelMapViewConfig& config) {
    const Tween sequence = Tween::Sequence(this).AppendInterval(delay);
    const Tween fill = _lineRenderer->BuildOverlapSegment(currentStep, stepsCount, transitionDuration);
    // In this case the point before the step is left alone here, and the fill simply follows the
    // delay.
    if (config.IsFirstPointChangedAtOnce()) {
        sequence.Append(fill);
    } else {
        const Tween completion = TryReplaceFirstPoint(currentStep, config.FirstPointChangeDuration());
        // The completion is empty when there is no point before the step or it is completed
        // already; the fill then starts at 0 instead of after the delay. Otherwise both start
        // together: with a delay of 1, a completion of 0.5 and a fill of 2, they end at 1.5 and 3.
        sequence.Insert(completion ? delay : 0, fill).Insert(delay, completion);
    }
    // SetState runs during this call, not when the sequence gets here. The new look is measured
    // and switched on at alpha 0 right away, and only its morph waits for the fill.
    sequence.Append(TryReplaceSecondPoint(currentStep, config.SecondPointChangeDuration()));
}

void UILocationLevelMapView::TrySetStepActive(int step) {
    if (step >= 0 && step < StepsCount()) _elements[step]->SetActive(true);
}

Tween UILocationLevelMapView::TryReplaceElementAtIndex(int index, EElementState state, float duration) {
    return index >= 0 && index < StepsCount() ? _elements[index]->SetState(state, duration) : Tween();
}

void UILocationLevelMapView::Show() { MoveByAnchors(*_container, {0, 0}, {1, 1}); }

// From these anchors MoveCenter brings the view down to heights 0 to 1, and MoveDown takes it on
// to -1 to 0.
void UILocationLevelMapView::Hide() { MoveByAnchors(*_container, {0, 1}, {1, 2}); }

void UILocationLevelMapView::MoveCenter(float duration, float delay, Tween::Action onComplete) {
    MoveByAnchors(*_container, {0, 0}, {1, 1}, duration, delay, std::move(onComplete));
}

void UILocationLevelMapView::MoveDown(float duration, float delay, Tween::Action onComplete) {
    MoveByAnchors(*_container, {0, -1}, {1, 0}, duration, delay, std::move(onComplete));
}

} // namespace meta
