#include "enemies/markers/enemies_hud_targets_system.h"

#include <algorithm>
#include "enemies/markers/enemy_hud_target.h"

#include "enemies/markers/enemies_huds_targets_config.h"
#include "enemies/markers/ui_enemy_hud_target_view.h"
#include "engine/render/camera.h"
#include "engine/scene/pools.h"
#include "engine/ui/canvas/rect_transform.h"
#include "foundation/cameras/cameras_controller.h"
#include "foundation/routines/routines_runner.h"
#include "game/levels/level_environment_configs.h"
#include "ui/environment/level_environment_config_applier.h"

namespace enemies {
namespace {

Rect Inset(const Rect& area, Vector4 margins, Vector2 unit) {
    return Rect::FromMinMax(area.Min() + unit * Vector2(margins.x, margins.y),
                            area.Max() - unit * Vector2(margins.z, margins.w));
}

} // namespace

ENGINE_REGISTER(EnemiesHudTargetsComponentInstaller)

EnemiesHudTargetsSystem::EnemiesHudTargetsSystem(UIEnemiesHudTargetsContainer& view, EnemiesHudsTargetsConfig& config,
                                                 foundation::CamerasController& camerasController,
                                                 foundation::SceneRoutinesRunner& sceneRoutinesRunner,
                                                 ui::LevelEnvironmentConfigApplier& environmentConfigApplier)
    : _view(view),
      _config(config),
      _camerasController(camerasController),
      _sceneRoutinesRunner(sceneRoutinesRunner),
      _environmentConfigApplier(environmentConfigApplier) {}

void EnemiesHudTargetsSystem::Initialize() {
    _environmentConfigApplier.ConfigChanged.Add(this, &EnemiesHudTargetsSystem::OnEnvironmentConfigChanged);
}

void EnemiesHudTargetsSystem::AddTarget(Transform& target, Ref<EnemyHudTargetConfig> config) {
    _createdPresenters.push_back({target, UIEnemyHudTargetPresenter(CreateModel(target)), config});
    Pools::For(_config.HudTargetViewTemplate().GetObject()).Preload(static_cast<int>(_createdPresenters.size()));
    if (!_updateViewRoutine) _updateViewRoutine = _sceneRoutinesRunner.StartRoutine(UpdateViewRoutine());
}

void EnemiesHudTargetsSystem::RemoveTarget(const Transform& target) {
    const auto entry = std::ranges::find_if(_createdPresenters, [&](auto& each) { return each.Target == &target; });
    if (entry == _createdPresenters.end()) return;
    entry->Presenter.DespawnView();
    _createdPresenters.erase(entry);
    if (_createdPresenters.empty()) _updateViewRoutine.Stop();
}

void EnemiesHudTargetsSystem::OnEnvironmentConfigChanged(const game::LevelEnvironmentConfigs& environmentConfig) {
    _enemyHudMaxDistance = environmentConfig.HudConfig().EnemyHudMaxDistance();
}

UIEnemyHudTargetModel EnemiesHudTargetsSystem::CreateModel(Transform& target) const {
    const RectTransform& container = _view.Container();
    const Rect area = container.WorldBounds();
    const UIEnemyHudTargetView& sample = *Pools::Spawn(_config.HudTargetViewTemplate(), container.GetTransform());
    const Vector2 markerSize = sample.Size();
    Pools::Despawn(sample.GetObject());
    return {.Target = target,
            .WorldCamera = _camerasController.TryGetCamera(foundation::ECameraId::GAME),
            .Container = container.GetTransform(),
            .ContainerArea = Inset(area, _config.VisibleArea(), markerSize),
            .ContainerOffsetArea = Inset(area, _config.UIAreaOffset(), markerSize),
            .MaxDistanceFromCamera = _enemyHudMaxDistance};
}

Routine EnemiesHudTargetsSystem::UpdateViewRoutine() {
    while (true) {
        co_await EndOfFrame();
        for (HudTargetData& entry : _createdPresenters) entry.Presenter.UpdateView(_config);
    }
}

void EnemiesHudTargetsComponentInstaller::InstallBindings(Container& container) {
    container.Bind<UIEnemiesHudTargetsContainer>()
        .FromTemplate(_viewTemplate, _viewsParentGroup)
        .WhenInjectedInto<EnemiesHudTargetsSystem>();
    container.Bind<EnemiesHudTargetsSystem>().AsInterfacesAndSelf().With(_config).Eager();
}

} // namespace enemies
