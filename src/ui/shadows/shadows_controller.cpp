/*
 * Owns a presenter for each registered target and updates them all from one routine that runs
 * while the list has entries. Targets enter through AddTarget and leave through RemoveTarget,
 * which may fade, so an entry can outlive its target's registration. Unloading a level or
 * disposing of the controller drops everything at once.
 */
#include "ui/shadows/shadows_controller.h"

#include "engine/render/camera.h"
#include "foundation/cameras/cameras_controller.h"
#include "foundation/device/device_power_detector.h"
#include "foundation/routines/routines_runner.h"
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
        // Each shadow copies this distance when its target registers, so a change reaches only
        // later registrations. Until the first one it is 0, which keeps shadows hidden.
        _maxBlobShadowDistance = environment.ShadowsConfig().BlobShadowsDistance();
    });
}

Routine ShadowsController::RefreshRoutine() {
    while (!_createdPresenters.empty()) {
        co_await NextPhysicsStep();
        UpdatePresenters();
    }
}

// The player's camera comes with the actor, after the zombies that stand in a level have registered, so a model
// that has no camera yet takes it as soon as there is one.
void ShadowsController::UpdatePresenters() {
    const Ref<Camera> camera = _camerasController.TryGetCamera(foundation::ECameraId::GAME);
    // An index stays valid if the list grows during the walk, and the presenters live on the heap,
    // so growth doesn't move them.
    for (size_t i = 0; i < _createdPresenters.size(); ++i) {
        ShadowPresenter& presenter = *_createdPresenters[i].Presenter;
        if (!presenter.Model().CameraTransform && camera) presenter.Model().CameraTransform = camera->GetTransform();
        presenter.UpdateView(_config);
    }
}

void ShadowsController::AddTarget(const ShadowTarget& shadowTarget, Transform& target) {
    const ShadowConfig& config =
        shadowTarget.GetShadowConfig() ? *shadowTarget.GetShadowConfig() : *_config.DefaultShadowConfig;
    const Ref<Camera> camera = _camerasController.TryGetCamera(foundation::ECameraId::GAME);
    ShadowModel model{.Target = target, .CameraTransform = camera ? camera->GetTransform() : Ref<Transform>()};
    // The entry goes in before the routine starts, because the routine ends as soon as it finds
    // the list empty.
    _createdPresenters.push_back(
        {foundation::IdGeneratorByType<ShadowTargetData>::GetNextId(), shadowTarget.GetObject().InstanceId(), target,
         std::make_unique<ShadowPresenter>(config, ShadowData(config, target, _maxBlobShadowDistance), std::move(model),
                                           *_config.ShadowViewTemplate)});
    if (_createdPresenters.size() == 1 && !_refreshRoutine)
        _refreshRoutine = _routinesRunner.StartRoutine(RefreshRoutine());
}

// A target that was switched off and on again within a fade has two entries: the one still showing is hidden.
void ShadowsController::RemoveTarget(const ShadowTarget& shadowTarget) {
    for (const ShadowTargetData& entry : _createdPresenters) {
        if (entry.TargetId != shadowTarget.GetObject().InstanceId() || entry.Presenter->Model().IsHiding) continue;
        // Without a fade, Hide calls OnPresenterHidden right away, which erases from this very
        // list. Leaving the loop here keeps it from using an invalid iterator.
        return entry.Presenter->Hide(false, {this, &ShadowsController::OnPresenterHidden});
    }
}

void ShadowsController::OnPresenterHidden(ShadowPresenter& presenter) {
    presenter.DespawnView();
    // This destroys the presenter, so the reference is dead from here on.
    std::erase_if(_createdPresenters,
                  [&](const ShadowTargetData& entry) { return entry.Presenter.get() == &presenter; });
    if (_createdPresenters.empty()) _refreshRoutine.Stop();
}

void ShadowsController::RemoveAllTargets() {
    for (auto entry = _createdPresenters.rbegin(); entry != _createdPresenters.rend(); ++entry) {
        // The callback only despawns the view. Erasing the entry, as OnPresenterHidden does, would
        // break this walk, so the list is cleared afterwards.
        entry->Presenter->Hide(true, {this, [](ShadowPresenter& presenter) { presenter.DespawnView(); }});
    }
    _createdPresenters.clear();
    _refreshRoutine.Stop();
}

void ShadowsControllerComponentInstaller::InstallBindings(Container& container) {
    // On a weaker device nothing is bound, and ShadowTarget receives null and disables itself.
    if (!foundation::DevicePowerDetector::Reaches(_config->MinDevicePower)) return;
    container.Bind<ShadowsController>().AsInterfacesAndSelf().With(_config).Eager();
}

void ShadowsControllerComponentInstaller::Validate() const { Require(_config, "_config is missing"); }

} // namespace ui
