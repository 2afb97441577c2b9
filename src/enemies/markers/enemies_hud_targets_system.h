#pragma once

#include "enemies/markers/ui_enemy_hud_target_presenter.h"

namespace engine {
class RectTransform;
} // namespace engine

namespace foundation {
class CamerasController;
class SceneRoutinesRunner;
} // namespace foundation

namespace game {
class LevelEnvironmentConfigs;
} // namespace game

namespace ui {
class LevelEnvironmentConfigApplier;
} // namespace ui

namespace enemies {

class UIEnemiesHudTargetsContainer;
class UIEnemyHudTargetView;

class EnemyHudTargetConfig;

/// One registered marker.
struct HudTargetData {
    Ref<Transform> Target;
    UIEnemyHudTargetPresenter Presenter;
    Ref<EnemyHudTargetConfig> Config;
};

/// Keeps a marker for each registered zombie, and updates them all at the end of each frame.
class EnemiesHudTargetsSystem final : public Object, public IInitializable {
public:
    EnemiesHudTargetsSystem(UIEnemiesHudTargetsContainer& view, EnemiesHudsTargetsConfig& config,
                            foundation::CamerasController& camerasController,
                            foundation::SceneRoutinesRunner& sceneRoutinesRunner,
                            ui::LevelEnvironmentConfigApplier& environmentConfigApplier);

    void Initialize() override;

    void AddTarget(Transform& target, Ref<EnemyHudTargetConfig> config);
    void RemoveTarget(const Transform& target);

private:
    /// In pixels: where a target needs no marker, and what markers never leave.
    struct ContainerAreas {
        Rect inner;
        Rect offset;
    };

    void OnEnvironmentConfigChanged(const game::LevelEnvironmentConfigs& environmentConfig);
    static ContainerAreas CalculateContainerArea(const UIEnemyHudTargetView& view,
                                                 const EnemiesHudsTargetsConfig& config,
                                                 const RectTransform& container);
    /// Measured again only when the container has changed since the last time.
    const ContainerAreas& Areas();
    UIEnemyHudTargetModel CreateModel(Transform& target);
    void RunUpdateRoutine();
    void StopUpdateRoutine();
    void UpdateViews(const EnemiesHudsTargetsConfig& config);
    Routine UpdateViewRoutine();

    UIEnemiesHudTargetsContainer& _view;
    EnemiesHudsTargetsConfig& _config;
    foundation::CamerasController& _camerasController;
    foundation::SceneRoutinesRunner& _sceneRoutinesRunner;
    ui::LevelEnvironmentConfigApplier& _environmentConfigApplier;
    std::vector<HudTargetData> _createdPresenters;
    /// The container's bounds that the areas were measured in.
    std::optional<Rect> _measuredBounds;
    ContainerAreas _areas;
    float _enemyHudMaxDistance = 0;
    RoutineHandle _updateViewRoutine;
};

class EnemiesHudTargetsComponentInstaller final : public ComponentInstaller {
    void InstallBindings(Container& container) override;

    std::string _viewsParentGroup;
    Template<UIEnemiesHudTargetsContainer> _viewTemplate;
    Ref<EnemiesHudsTargetsConfig> _config;

    ENGINE_COMPONENT(EnemiesHudTargetsComponentInstaller, (ComponentInstaller),
                     (_viewsParentGroup, _viewTemplate, _config))
};

} // namespace enemies
