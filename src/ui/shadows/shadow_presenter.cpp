#include "ui/shadows/shadow_presenter.h"

#include "engine/scene/pools.h"
#include "ui/shadows/base_shadow_view.h"
#include "ui/shadows/shadows_configs.h"

namespace ui {

ShadowData::ShadowData(const ShadowConfig& config, const Transform& target, float maxDistance)
    : StartY(target.Position().y),
      StartScale(target.LocalScale()),
      MaxDistance(maxDistance),
      MinScale(StartScale * config.MinScale),
      MaxScale(StartScale * config.MaxScale) {}

void ShadowPresenter::UpdateView(Vector3 cameraPosition) {
    if (!_isHiding) SetVisible(ShouldBeVisible(cameraPosition));
    if (!_view || !_target) return;
    const Vector3 position = _target->Position();
    _view->SetLocalScale(ScaleAt(position.y - _configs.FloorHeight));
    _view->SetPosition({position.x, _configs.FloorHeight + _configs.FromFloorUpShift, position.z});
    _view->SetRotation(Math::Euler({0, _target->EulerAngles().y, 0}));
}

void ShadowPresenter::Hide() {
    _isHiding = true;
    if (_view && _config.AnimatedHide) {
        _view->ChangeOpacity(0, _config.HideDelay, _config.HideDuration, {this, [this] { SetVisible(false); }});
    } else {
        SetVisible(false);
    }
}

bool ShadowPresenter::ShouldBeVisible(Vector3 cameraPosition) const {
    if (!_target || _data.MaxDistance <= 0) return false;
    const float height = _target->Position().y - _configs.FloorHeight;
    return height > 0 && height < _config.MaxFromFloorDistance &&
           Math::Distance(cameraPosition, _target->Position()) <= _data.MaxDistance;
}

void ShadowPresenter::SetVisible(bool isVisible) {
    if (isVisible && !_view) {
        _view = Pools::Spawn(*_configs.ShadowViewTemplate);
        _view->ChangeVisible(true);
    } else if (!isVisible && _view) {
        _view->ChangeVisible(false);
        Pools::Despawn(std::exchange(_view, nullptr)->GetObject());
    }
}

Vector3 ShadowPresenter::ScaleAt(float height) const {
    const float startHeight = _data.StartY - _configs.FloorHeight;
    if (height > startHeight)
        return Math::Lerp(_data.StartScale, _data.MinScale, (height - startHeight) / _config.MaxFromFloorDistance);
    return Math::Lerp(_data.StartScale, _data.MaxScale, Math::InverseLerp(startHeight, 0, height));
}

} // namespace ui
