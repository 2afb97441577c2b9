#pragma once

#include "prelude.h"
#include "ui/shadows/shadow_presenter.h"

namespace foundation {
class CamerasController;
class SceneRoutinesRunner;
} // namespace foundation

namespace game {
class LevelsController;
} // namespace game

namespace ui {

class LevelEnvironmentConfigApplier;
class ShadowTarget;

/// Keeps a blob shadow for each registered target, and moves them all after each physics step.
class ShadowsController final : public Object, public IInitializable, public IDisposable {
public:
    ShadowsController(const ShadowsConfigs& config, foundation::SceneRoutinesRunner& routinesRunner,
                      foundation::CamerasController& camerasController,
                      LevelEnvironmentConfigApplier& environmentApplier, game::LevelsController& levelsController)
        : _config(config),
          _routinesRunner(routinesRunner),
          _camerasController(camerasController),
          _environmentApplier(environmentApplier),
          _levelsController(levelsController) {}

    void Initialize() override;
    void Dispose() override { RemoveAllTargets(); }

    void AddTarget(const ShadowTarget& shadowTarget, Transform& target);
    void RemoveTarget(const ShadowTarget& shadowTarget);
    /// At once, without fades.
    void RemoveAllTargets();

private:
    struct ShadowTargetData {
        int Id;
        /// The target's object: the engine numbers objects, not components, and an object carries one target.
        int TargetId;
        Ref<Transform> Target;
        std::unique_ptr<ShadowPresenter> Presenter;
    };

    void OnPresenterHidden(ShadowPresenter& presenter);
    /// Runs while there are targets, so that a body that physics moves has its shadow under it in the same step.
    Routine RefreshRoutine();
    void UpdatePresenters();

    const ShadowsConfigs& _config;
    foundation::SceneRoutinesRunner& _routinesRunner;
    foundation::CamerasController& _camerasController;
    LevelEnvironmentConfigApplier& _environmentApplier;
    game::LevelsController& _levelsController;
    std::vector<ShadowTargetData> _createdPresenters;
    float _maxBlobShadowDistance = 0;
    RoutineHandle _refreshRoutine;
};

/// Binds the ShadowsController, on devices that are strong enough for shadows.
class ShadowsControllerComponentInstaller final : public ComponentInstaller {
public:
    void InstallBindings(Container& container) override;
    void Validate() const override;

private:
    Ref<ShadowsConfigs> _config;

    ENGINE_COMPONENT(ShadowsControllerComponentInstaller, (ComponentInstaller), (_config))
};

} // namespace ui
