/*
 * Takes the player from the loading scene to the game scene behind one screen. Initialize shows
 * the view and gives the loader two lists of waiters, run before and after the new scene is
 * activated. The loader's progress goes to the bar, and its Loaded event starts a routine that
 * lets the bar fill, hides the view and unloads the loading scene. The installer at the end builds
 * the launcher in a container of its own.
 */
#include "foundation/loading/loading_screen_launcher.h"

#include "foundation/loading/ui_scene_loading_view.h"
#include "foundation/routines/routines_runner.h"
#include "game/flow/game_controller.h"
#include "services/consent/consent_provider.h"
#include "services/remote_configs/remote_configs_provider.h"

namespace foundation {

ENGINE_REGISTER(LoadingComponentInstaller)

namespace {

// Build index of the scene that is unloaded once the screen has hidden.
constexpr int LOADING_SCENE = 0;

// The condition is taken by value so that it lives in the coroutine for as long as the wait does;
// a reference to the caller's lambda would dangle.
Routine Until(std::function<bool()> condition) { co_await WaitUntil(std::move(condition)); }

} // namespace

LoadingScreenLauncher::LoadingScreenLauncher(UISceneLoadingView& view, const LoadingConfig& config,
                                             SmoothSceneLoader& sceneLoader, ProjectRoutinesRunner& routinesRunner,
                                             services::IConsentProvider& consentProvider,
                                             services::IRemoteConfigsProvider& remoteConfigsProvider)
    : _view(view),
      _config(config),
      _sceneLoader(sceneLoader),
      _routinesRunner(routinesRunner),
      _consentProvider(consentProvider),
      _remoteConfigsProvider(remoteConfigsProvider) {}

// Both handlers are attached before the load begins, so that no progress report or Loaded event is
// missed.
void LoadingScreenLauncher::Initialize() {
    _view->Show();
    _sceneLoader.ProgressChanged.Add(this, &LoadingScreenLauncher::OnLoadingProgressChanged);
    _sceneLoader.Loaded.Add(this, &LoadingScreenLauncher::OnSceneLoaded);
    _sceneLoader.LoadScene(_config.SceneToLoad(), BeforeActivateWaiters(), AfterActivateWaiters());
}

void LoadingScreenLauncher::Dispose() {
    _sceneLoader.ProgressChanged.RemoveAll(this);
    _sceneLoader.Loaded.RemoveAll(this);
}

// A service adds a waiter only if it has to be waited for and is not ready yet, so the list may be
// empty. With both pending, the end of the first moves the bar halfway from the held progress to
// 2/3.
SmoothSceneLoader::Waiters LoadingScreenLauncher::BeforeActivateWaiters() const {
    SmoothSceneLoader::Waiters waiters;
    if (_consentProvider.IsNecessaryToWait() && !_consentProvider.HasUserConsentDecision()) {
        waiters.push_back(Until([this] { return _consentProvider.HasUserConsentDecision(); }));
    }
    if (_remoteConfigsProvider.IsNecessaryToWait() && !_remoteConfigsProvider.IsReadyToUse()) {
        waiters.push_back(Until([this] { return _remoteConfigsProvider.IsReadyToUse(); }));
    }
    return waiters;
}

SmoothSceneLoader::Waiters LoadingScreenLauncher::AfterActivateWaiters() {
    SmoothSceneLoader::Waiters waiters;
    if (_config.IsWaitForGameInit()) waiters.push_back(WaitForGameRoutine());
    return waiters;
}

// The first level is readied under this screen, and the game's own loading screen must be gone before this one fades,
// or both would be seen at once. Most of that wait is the level's warm-up, which the bar follows through the share
// that the loader leaves to it.
Routine LoadingScreenLauncher::WaitForGameRoutine() {
    // With `from` at 2/3 and the game's progress at 0.5, the bar is sent to about 0.83.
    const float from = _sceneLoader.Progress();
    float shown = from;
    while (!game::GameController::IsGameShown()) {
        const float progress = Math::Lerp(from, 1, game::GameController::LoadProgress());
        // Only a rise is passed on, so the bar does not run backwards if the game's progress
        // drops.
        if (progress > shown) _view->ChangeProgress(shown = progress, false);
        co_await NextFrame();
    }
}

void LoadingScreenLauncher::OnLoadingProgressChanged(float progress) { _view->ChangeProgress(progress, false); }
void LoadingScreenLauncher::OnSceneLoaded() { _routinesRunner.StartRoutine(UnloadSceneRoutine(LOADING_SCENE)); }

Routine LoadingScreenLauncher::UnloadSceneRoutine(int sceneBuildIndex) {
    // The bar eases towards each value it is given, and is seen full before the screen goes.
    co_await WaitUntil([this] { return _view->ShownProgress() >= 1; });
    _view->Hide();
    // Hide only begins the hiding, so the unload is held until the view reports that it has ended.
    co_await WaitUntil([this] { return _view->IsHidden(); });
    _sceneLoader.UnloadScene(sceneBuildIndex);
}

void LoadingComponentInstaller::InstallBindings(Container& container) {
    container.Bind<LoadingScreenLauncher>()
        .AsInterfaces()
        .FromSubContainer([this](Container& subContainer) { Bind(subContainer); })
        .Eager();
}

// The view's template and the config come from this component, while the loader is offered to the
// launcher alone.
void LoadingComponentInstaller::Bind(Container& subContainer) const {
    subContainer.Bind<LoadingScreenLauncher>().With(_config).Eager();
    subContainer.Bind<SmoothSceneLoader>().WhenInjectedInto<LoadingScreenLauncher>();
    subContainer.Bind<UISceneLoadingView>()
        .AsInterfacesAndSelf()
        .FromTemplate(_viewTemplate, _viewsParentGroup)
        .Eager();
}

} // namespace foundation
