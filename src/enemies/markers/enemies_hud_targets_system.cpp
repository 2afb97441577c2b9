/*
 * Runs a single routine over the registered targets, started by AddTarget with the first entry and
 * stopped by RemoveTarget with the last. A new entry's model copies what holds at that moment: the
 * game camera, the distance limit from the level's config, and the two areas of the container. The
 * areas are measured with a marker borrowed from the pool, since their margins count in marker
 * sizes, and are kept together with the bounds they belong to.
 */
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

// Each margin is a count of units and moves its edge inward. An area from (0, 0) to (1000, 500)
// with margins (0, 0, 1, 1) and a unit of (50, 40) becomes (0, 0) to (950, 460).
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

// A target must be added once at a time: the list is not searched here, and RemoveTarget takes out
// one entry per call. EnemyHudTarget keeps a flag for this.
void EnemiesHudTargetsSystem::AddTarget(Transform& target, Ref<EnemyHudTargetConfig> config) {
    _createdPresenters.push_back({target, UIEnemyHudTargetPresenter(CreateModel(target)), config});
    // Views are taken from their pool as markers come and go, so that a turn of the head allocates none.
    Pools::For(_config.HudTargetViewTemplate().GetObject()).Preload(static_cast<int>(_createdPresenters.size()));
    if (_createdPresenters.size() == 1) RunUpdateRoutine();
}

void EnemiesHudTargetsSystem::RemoveTarget(const Transform& target) {
    const auto entry = std::ranges::find_if(_createdPresenters, [&](auto& each) { return each.Target == &target; });
    if (entry == _createdPresenters.end()) return;
    // Erasing alone would leave a shown marker on the canvas, because the presenter has no
    // destructor that gives its view back.
    entry->Presenter.Dispose();
    _createdPresenters.erase(entry);
    if (_createdPresenters.empty()) StopUpdateRoutine();
}

void EnemiesHudTargetsSystem::OnEnvironmentConfigChanged(const game::LevelEnvironmentConfigs& environmentConfig) {
    // Reaches only models made from now on. Until the first config it is 0, at which a marker
    // stays hidden.
    _enemyHudMaxDistance = environmentConfig.HudConfig().EnemyHudMaxDistance();
}

EnemiesHudTargetsSystem::ContainerAreas EnemiesHudTargetsSystem::CalculateContainerArea(
    const UIEnemyHudTargetView& view, const EnemiesHudsTargetsConfig& config, const RectTransform& container) {
    const Rect area = container.WorldBounds();
    const Vector2 markerSize = view.Size();
    return {Inset(area, config.VisibleArea(), markerSize), Inset(area, config.UIAreaOffset(), markerSize)};
}

// A zombie may be registered before a change of the screen's size has reached the canvas, or outlive such a change:
// the areas are those of the container as it stands, measured again whenever its bounds move.
const EnemiesHudTargetsSystem::ContainerAreas& EnemiesHudTargetsSystem::Areas() {
    const RectTransform& container = _view.Container();
    const Rect bounds = container.WorldBounds();
    // Before the first measurement the optional is empty and equals no bounds, so that call
    // measures.
    if (_measuredBounds == bounds) return _areas;
    // Spawned under the container so that its size is the one it has on this canvas.
    const UIEnemyHudTargetView& sample = *Pools::Spawn(_config.HudTargetViewTemplate(), container.GetTransform());
    _areas = CalculateContainerArea(sample, _config, container);
    Pools::Despawn(sample.GetObject());
    _measuredBounds = bounds;
    return _areas;
}

UIEnemyHudTargetModel EnemiesHudTargetsSystem::CreateModel(Transform& target) {
    const ContainerAreas& areas = Areas();
    // A camera that is not found leaves the model without one, and its marker stays hidden.
    return {.Target = target,
            .WorldCamera = _camerasController.TryGetCamera(foundation::ECameraId::GAME),
            .Container = _view.Container().GetTransform(),
            .ContainerArea = areas.inner,
            .ContainerOffsetArea = areas.offset,
            .MaxDistanceFromCamera = _enemyHudMaxDistance,
            .MaxDistanceFromCenter = _config.MaxDistanceFromCenter()};
}

void EnemiesHudTargetsSystem::RunUpdateRoutine() {
    // Ends a routine that still runs, so that two never update the same markers.
    StopUpdateRoutine();
    _updateViewRoutine = _sceneRoutinesRunner.StartRoutine(UpdateViewRoutine());
}

void EnemiesHudTargetsSystem::StopUpdateRoutine() { _updateViewRoutine.Stop(); }

void EnemiesHudTargetsSystem::UpdateViews(const EnemiesHudsTargetsConfig& config) {
    if (_measuredBounds != _view.Container().WorldBounds()) {
        const ContainerAreas& areas = Areas();
        for (HudTargetData& entry : _createdPresenters) entry.Presenter.SetContainerAreas(areas.inner, areas.offset);
    }
    for (HudTargetData& entry : _createdPresenters) entry.Presenter.UpdateView(config);
}

Routine EnemiesHudTargetsSystem::UpdateViewRoutine() {
    co_await EndOfFrame();
    while (true) {
        UpdateViews(_config);
        // RemoveTarget normally stops the routine first; here it ends by itself if the list is
        // empty.
        if (_createdPresenters.empty()) co_return;
        co_await EndOfFrame();
    }
}

void EnemiesHudTargetsComponentInstaller::InstallBindings(Container& container) {
    container.Bind<UIEnemiesHudTargetsContainer>()
        .FromTemplate(_viewTemplate, _viewsParentGroup)
        .WhenInjectedInto<EnemiesHudTargetsSystem>();
    // The config is handed to the system directly, for its constructor.
    container.Bind<EnemiesHudTargetsSystem>().AsInterfacesAndSelf().With(_config).Eager();
}

} // namespace enemies
