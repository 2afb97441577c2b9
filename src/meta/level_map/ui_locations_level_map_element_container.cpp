/*
 * Drives the parts that make up one look of a map point as a unit. Setup fills them with content,
 * the size and position getters read their geometry, and GetTransformTween carries them from one
 * geometry to another while the whole fades. The point and the canvas group must be assigned, as
 * they are used unchecked; a missing label, reward marker or pulse is skipped, and its getters
 * give zero.
 */
#include "meta/level_map/ui_locations_level_map_element_container.h"

#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/ui_tweens.h"
#include "meta/level_map/ui_level_map_label.h"
#include "meta/level_map/ui_level_map_point.h"
#include "meta/level_map/ui_level_map_point_fx.h"
#include "meta/level_map/ui_level_map_reward.h"

namespace meta {

ENGINE_REGISTER(UILocationsLevelMapElementContainer)

void UILocationsLevelMapElementContainer::Setup(const LocationsLevelMapPointFxConfig& fxConfig,
                                                std::string_view labelText, Ref<Sprite> icon, bool hasReward) {
    _point->SetIcon(icon);
    if (_label) _label->SetText(labelText);
    if (_reward) _reward->SetActive(hasReward);
    if (_fx) _fx->Setup(fxConfig);
}

void UILocationsLevelMapElementContainer::ResetSetup() {
    _point->ResetSetup();
    if (_label) _label->ResetSetup();
    if (_reward) _reward->ResetSetup();
    SetAlpha(1);
    if (_fx) _fx->StopAnimation();
}

Vector2 UILocationsLevelMapElementContainer::PointSize() const { return _point->Size(); }

Vector2 UILocationsLevelMapElementContainer::LabelPosition() const {
    return _label ? _label->LocalPosition() : Vector2(0);
}

float UILocationsLevelMapElementContainer::LabelSize() const { return _label ? _label->FontSize() : 0; }

Vector2 UILocationsLevelMapElementContainer::RewardPosition() const {
    return _reward ? _reward->LocalPosition() : Vector2(0);
}

void UILocationsLevelMapElementContainer::SetAlpha(float alpha) { _canvasGroup->SetAlpha(alpha); }

void UILocationsLevelMapElementContainer::SetActive(bool isActive) {
    GetObject().SetActive(isActive);
    // Runs after the object is switched on. Switching off takes no step of its own for the pulse.
    if (isActive && _fx) _fx->StartAnimation(false);
}

Tween UILocationsLevelMapElementContainer::GetTransformTween(bool isVisible, const Geometry& from, const Geometry& to,
                                                             float duration) {
    // Takes effect while the tween is being built, not when it starts, so the look jumps to the
    // old geometry at once. Alpha is not part of Geometry and stays as it was.
    Apply(from);
    // Everything joined here runs beside the fade with the same duration, so the sequence lasts
    // exactly that long.
    const Tween sequence = Tween::Sequence(this)
                               .Append(UITweens::Fade(_canvasGroup, isVisible ? 1.0f : 0.0f, duration))
                               .Join(_point->GetTransformTween(to.pointSize, duration));
    if (_label) sequence.Join(_label->GetTransformTween(to.labelPosition, to.labelSize, duration));
    if (_reward) sequence.Join(_reward->GetTransformTween(to.rewardPosition, duration));
    return sequence.OnStart([this] {
        if (_fx) _fx->StartAnimation(true);
    });
}

void UILocationsLevelMapElementContainer::Apply(const Geometry& geometry) {
    _point->SetSize(geometry.pointSize);
    if (_reward) _reward->SetPosition(geometry.rewardPosition);
    // The label comes last so that this early return skips nothing else.
    if (!_label) return;
    _label->SetPosition(geometry.labelPosition);
    _label->SetFontSize(geometry.labelSize);
}

} // namespace meta
