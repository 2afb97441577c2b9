/*
 * Decides on each update whether one target's shadow shows, then places, turns and scales its
 * view. A view is taken from the pool when the shadow appears and given back when it disappears.
 * Once Hide has begun, visibility is no longer re-evaluated, and the owner finishes the removal in
 * the onHidden callback.
 */
#include "ui/shadows/shadow_presenter.h"

#include "engine/scene/pools.h"
#include "ui/shadows/base_shadow_view.h"
#include "ui/shadows/shadows_configs.h"

namespace ui {

// MinScale and MaxScale read StartScale, so it must stay declared before them. A target scaled 2
// with a factor of 0.5 gets 1.
ShadowData::ShadowData(const ShadowConfig& config, const Transform& target, float maxDistance)
    : StartY(target.Position().y),
      StartScale(target.LocalScale()),
      MaxDistance(maxDistance),
      MinScale(StartScale * config.MinScale),
      MaxScale(StartScale * config.MaxScale) {}

void ShadowPresenter::UpdateView(const ShadowsConfigs& configs) {
    // A shadow that is fading out keeps following its target, but the range checks no longer cut
    // the fade short.
    if (!_model.IsHiding) SetVisible(ShouldBeVisible(configs));
    if (!_model.IsVisible || !_model.Target) return;
    const Vector3 position = _model.Target->Position();
    _view->SetLocalScale(ScaleAt(position.y - configs.FloorHeight, configs.FloorHeight));
    _view->SetPosition({position.x, configs.FloorHeight + configs.FromFloorUpShift, position.z});
    // Only the yaw is copied, so the shadow stays flat when the target tilts.
    _view->SetRotation(Math::Euler({0, _model.Target->EulerAngles().y, 0}));
}

void ShadowPresenter::SetVisible(bool isVisible) {
    if (!_model.Target) isVisible = false;
    if (_model.IsVisible == isVisible) return;
    _model.IsVisible = isVisible;
    if (isVisible) {
        if (!_view) _view = Pools::Spawn(_viewTemplate);
        // A view hidden through the branch below went back to the pool with its visibility off.
        _view->ChangeVisible(true);
    } else {
        if (_view) _view->ChangeVisible(false);
        DespawnView();
    }
}

void ShadowPresenter::Hide(bool immediately, Callback<ShadowPresenter&> onHidden) {
    _model.IsHiding = true;
    if (!immediately && _view && _config.AnimatedHide) {
        _view->ChangeOpacity(0, _config.HideDelay, _config.HideDuration, {this, [this, onHidden] { onHidden(*this); }});
    } else {
        // The callback may destroy this presenter, so nothing here may touch a member after it.
        onHidden(*this);
    }
}

void ShadowPresenter::DespawnView() {
    _model.IsVisible = false;
    if (_view) Pools::Despawn(std::exchange(_view, nullptr)->GetObject());
}

bool ShadowPresenter::ShouldBeVisible(const ShadowsConfigs& configs) const {
    if (!_model.Target || !_model.CameraTransform || _data.MaxDistance <= 0) return false;
    const float height = _model.Target->Position().y - configs.FloorHeight;
    return height > 0 && height < _config.MaxFromFloorDistance &&
           Math::Distance(_model.CameraTransform->Position(), _model.Target->Position()) <= _data.MaxDistance;
}

// Shrinks above the starting height and moves towards MaxScale below it. With a start of 1 and
// MaxFromFloorDistance 4, height 3 is halfway to MinScale, and height 0.5 is halfway to MaxScale.
Vector3 ShadowPresenter::ScaleAt(float height, float floorHeight) const {
    const float startHeight = _data.StartY - floorHeight;
    if (height > startHeight)
        return Math::Lerp(_data.StartScale, _data.MinScale, (height - startHeight) / _config.MaxFromFloorDistance);
    return Math::Lerp(_data.StartScale, _data.MaxScale, Math::InverseLerp(startHeight, 0, height));
}

} // namespace ui
