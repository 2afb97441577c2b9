#pragma once

#include "foundation/types/id_generator_by_type.h"

namespace ui {

class BaseShadowView;
class ShadowConfig;
class ShadowsConfigs;

/// Fixed when a target registers.
struct ShadowData {
    ShadowData(const ShadowConfig& config, const Transform& target, float maxDistance);

    float StartY;
    Vector3 StartScale;
    /// From the camera.
    float MaxDistance;
    Vector3 MinScale;
    Vector3 MaxScale;
};

/// The shadow of one target. It holds a view from the pool only while it is visible.
class ShadowPresenter final : public Object {
public:
    ShadowPresenter(const ShadowsConfigs& configs, const ShadowConfig& config, Transform& target, float maxDistance)
        : _configs(configs), _config(config), _data(config, target, maxDistance), _target(target) {}
    ~ShadowPresenter() override { SetVisible(false); }

    int Id() const { return _id; }

    void UpdateView(Vector3 cameraPosition);
    /// Fades the shadow out if its config asks for that.
    void Hide();
    bool IsHiding() const { return _isHiding; }
    /// It has been hidden, and nothing of it is left to see.
    bool IsGone() const { return _isHiding && !_view; }

private:
    bool ShouldBeVisible(Vector3 cameraPosition) const;
    void SetVisible(bool isVisible);
    Vector3 ScaleAt(float height) const;

    const int _id = foundation::IdGeneratorByType<ShadowPresenter>::GetNextId();
    const ShadowsConfigs& _configs;
    const ShadowConfig& _config;
    ShadowData _data;
    Ref<Transform> _target;
    Ref<BaseShadowView> _view;
    bool _isHiding = false;
};

} // namespace ui
