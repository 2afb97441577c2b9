/*
 * Registers its target with the shadows controller on enabling or injection, whichever completes
 * the pair, and withdraws it on disabling.
 */
#include "ui/shadows/shadow_target.h"

#include "ui/shadows/shadows_configs.h"
#include "ui/shadows/shadows_controller.h"

namespace ui {

ENGINE_REGISTER(ShadowTarget)

void ShadowTarget::Construct(ShadowsController* shadowsController) {
    _shadowsController = shadowsController;
    if (!shadowsController) SetEnabled(false);
    // An instance from a pool is enabled before it is injected.
    if (IsActiveAndEnabled()) Register();
}

void ShadowTarget::Register() {
    // The flag flips only when there is a controller, so an enable that comes before injection
    // doesn't block the later registration.
    if (_shadowsController && !std::exchange(_isActive, true)) _shadowsController->AddTarget(*this, TargetTransform());
}

void ShadowTarget::RemoveShadowTarget() {
    if (_shadowsController && std::exchange(_isActive, false)) _shadowsController->RemoveTarget(*this);
}

} // namespace ui
