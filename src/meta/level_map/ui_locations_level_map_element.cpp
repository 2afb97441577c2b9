/*
 * Shows one level through a set of looks, keyed by state. Setup prepares all of them with the same
 * content, so a later change of state only has to switch looks. SetState morphs the current look
 * and the target together and ends in SetCurrentState, which leaves just the looks of the new
 * state active.
 */
#include "meta/level_map/ui_locations_level_map_element.h"

#include <algorithm>

#include "engine/core/format.h"
#include "engine/ui/canvas/rect_transform.h"
#include "meta/level_map/locations_level_map_configs.h"
#include "meta/level_map/ui_locations_level_map_element_container.h"

namespace meta {

ENGINE_REGISTER(UILocationsLevelMapElement)

void UILocationsLevelMapElement::Setup(const LocationsLevelMapViewConfig& config, EElementState state,
                                       const LevelMapLevel& level, Vector2 position) {
    _root->SetAnchoredPosition(position);
    const Ref<Sprite> icon = config.ElementConfig().GetLevelTypeIcon(level.type);
    // Level numbers count from 0 in the code and from 1 on the label.
    const std::string label = ToText(level.number + 1);
    for (const ContainerState& look : _containers) {
        look.Container->ResetSetup();
        look.Container->Setup(config.PointFxConfig(), label, icon, level.hasReward);
    }
    SetCurrentState(state);
}

Vector3 UILocationsLevelMapElement::Position() const { return {_root->WorldBounds().Center(), 0}; }

Tween UILocationsLevelMapElement::SetState(EElementState state, float duration) {
    const auto current = ContainerOf(_currentState);
    const auto target = ContainerOf(state);
    // A look morphing into itself would fade in and out at once and could end unseen: a point that already has the
    // state stays as it is.
    if (!current || !target || current == target) return {};
    // The reset comes before Measure, so the target is measured at its authored layout and not
    // where an earlier morph left it. Alpha goes to 0 before the look is switched on, so it does
    // not flash at full strength.
    target->ResetSetup();
    target->SetAlpha(0);
    target->SetActive(true);
    const auto from = current->Measure();
    const auto to = target->Measure();
    // Both looks get the same two measures and so travel the same way. The stored state changes
    // only on completion, so State() still gives the old one during the morph.
    return Tween::Sequence(this)
        .Append(target->GetTransformTween(true, from, to, duration))
        .Join(current->GetTransformTween(false, from, to, duration))
        .OnComplete([this, state] { SetCurrentState(state); });
}

void UILocationsLevelMapElement::SetActive(bool isActive) {
    if (const auto current = ContainerOf(_currentState)) current->SetActive(isActive);
}

void UILocationsLevelMapElement::SetCurrentState(EElementState state) {
    _currentState = state;
    // A state without a look of its own leaves the point with nothing shown.
    for (const ContainerState& look : _containers) look.Container->SetActive(look.State == state);
}

Ref<UILocationsLevelMapElementContainer> UILocationsLevelMapElement::ContainerOf(EElementState state) const {
    const auto found = std::ranges::find(_containers, state, &ContainerState::State);
    // Null when no look is listed for the state; SetState then gives an empty tween and SetActive
    // does nothing.
    return found == _containers.end() ? nullptr : found->Container;
}

} // namespace meta
