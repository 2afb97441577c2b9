#pragma once

#include "prelude.h"

namespace ui {

class ShadowConfig;
class ShadowsController;

/// Casts a blob shadow while it is enabled. The target must be above the floor, and its local scale is the shadow's
/// size.
class ShadowTarget final : public Component {
public:
    /// There is no controller on a device that is too weak for shadows.
    void Construct(ShadowsController* shadowsController);

    void SetActive(bool isActive) { GetObject().SetActive(isActive); }
    Transform& TargetTransform() const { return _target ? *_target : GetTransform(); }
    /// Empty for the default one.
    Ref<ShadowConfig> GetShadowConfig() const { return _shadowConfig; }
    void RemoveShadowTarget();

private:
    void OnEnable() override { Register(); }
    void OnDisable() override { RemoveShadowTarget(); }
    void Register();

    Ref<Transform> _target;
    Ref<ShadowConfig> _shadowConfig;
    Ref<ShadowsController> _shadowsController;
    bool _isActive = false;

    ENGINE_COMPONENT(ShadowTarget, (Component), (_target, _shadowConfig))
};

} // namespace ui
