#include "meta/level_map/ui_locations_level_map_element_container.h"

#include "engine/core/format.h"
#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/canvas/rect_transform.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "meta/level_map/locations_level_map_configs.h"
#include "meta/level_map/ui_level_map_point_fx.h"

namespace meta {

ENGINE_REGISTER(UILocationsLevelMapElementContainer)

void UILocationsLevelMapElementContainer::Setup(const LocationsLevelMapViewConfig& config, const LevelMapLevel& level) {
    if (!_authored) _authored = Measure();
    Blend(*_authored, *_authored, 0);
    _canvasGroup->SetAlpha(1);
    if (_icon) _icon->SetSprite(config.ElementConfig().GetLevelTypeIcon(level.type));
    if (_label) _label->SetText(ToText(level.number + 1));
    if (_reward) _reward->GetObject().SetActive(level.hasReward);
    if (_fx) _fx->Setup(config.PointFxConfig());
}

void UILocationsLevelMapElementContainer::SetActive(bool isActive) {
    GetObject().SetActive(isActive);
    if (isActive && _fx) _fx->StartAnimation(false);
}

Tween UILocationsLevelMapElementContainer::GetTransformTween(bool isVisible, const Geometry& from, const Geometry& to,
                                                             float duration) {
    const auto show = [=, this](float progress) {
        Blend(from, to, progress);
        _canvasGroup->SetAlpha(isVisible ? progress : 1 - progress);
    };
    show(0);
    SetActive(true);
    return Tween::Value(this, 0.0f, 1.0f, duration, show).OnStart([this] {
        if (_fx) _fx->StartAnimation(true);
    });
}

UILocationsLevelMapElementContainer::Geometry UILocationsLevelMapElementContainer::Measure() const {
    return {.pointSize = _point->SizeDelta(),
            .labelPosition = _label ? _label->GetRectTransform().AnchoredPosition() : Vector2(0),
            .labelSize = _label ? _label->FontSize() : 0,
            .rewardPosition = _reward ? _reward->AnchoredPosition() : Vector2(0)};
}

void UILocationsLevelMapElementContainer::Blend(const Geometry& from, const Geometry& to, float progress) {
    _point->SetSizeDelta(Math::Lerp(from.pointSize, to.pointSize, progress));
    if (_reward) _reward->SetAnchoredPosition(Math::Lerp(from.rewardPosition, to.rewardPosition, progress));
    if (!_label) return;
    _label->GetRectTransform().SetAnchoredPosition(Math::Lerp(from.labelPosition, to.labelPosition, progress));
    _label->SetFontSize(Math::Lerp(from.labelSize, to.labelSize, progress));
}

} // namespace meta
