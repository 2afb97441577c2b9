#include "ui/shadows/shadows_controller.h"

#include "engine/render/camera.h"
#include "foundation/cameras/cameras_controller.h"
#include "foundation/device/device_power_detector.h"
#include "game/levels/level_environment_configs.h"
#include "game/loading/levels_controller.h"
#include "ui/environment/level_environment_config_applier.h"
#include "ui/shadows/shadow_target.h"
#include "ui/shadows/shadows_configs.h"

namespace ui {

ENGINE_REGISTER(ShadowsControllerComponentInstaller)

void ShadowsController::Initialize() {
    _levelsController.LevelUnloaded.Add(this, &ShadowsController::RemoveAllTargets);
    _environmentApplier.ConfigChanged.Add(this, [this](const game::LevelEnvironmentConfigs& environment) {
        _maxBlobShadowDistance = environment.ShadowsConfig().BlobShadowsDistance();
    });
}

void ShadowsController::FixedTick() {
    std::erase_if(_createdPresenters, [](const ShadowTargetData& entry) { return entry.Presenter->IsGone(); });
    const Ref<Camera> camera = _camerasController.TryGetCamera(foundation::ECameraId::GAME);
    if (!camera) return;
    const Vector3 cameraPosition = camera->GetTransform().Position();
    for (const ShadowTargetData& entry : _createdPresenters) entry.Presenter->UpdateView(cameraPosition);
}

void ShadowsController::AddTarget(const ShadowTarget& shadowTarget, Transform& target) {
    const ShadowConfig& config =
        shadowTarget.GetShadowConfig() ? *shadowTarget.GetShadowConfig() : *_config.DefaultShadowConfig;
    _createdPresenters.push_back({foundation::IdGeneratorByType<ShadowTargetData>::GetNextId(),
                                  shadowTarget.GetObject().InstanceId(),
                                  std::make_unique<ShadowPresenter>(_config, config, target, _maxBlobShadowDistance)});
}

// A target that was switched off and on again within a fade has two entries.
void ShadowsController::RemoveTarget(const ShadowTarget& shadowTarget) {
    for (const ShadowTargetData& entry : _createdPresenters) {
        if (entry.TargetId == shadowTarget.GetObject().InstanceId() && !entry.Presenter->IsHiding())
            return entry.Presenter->Hide();
    }
}

void ShadowsControllerComponentInstaller::InstallBindings(Container& container) {
    if (!foundation::DevicePowerDetector::Reaches(_config->MinDevicePower)) return;
    container.Bind<ShadowsController>().AsInterfacesAndSelf().With(_config).Eager();
}

void ShadowsControllerComponentInstaller::Validate() const { Require(_config, "_config is missing"); }

} // namespace ui
