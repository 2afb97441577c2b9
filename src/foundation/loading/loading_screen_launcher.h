#pragma once

#include "foundation/loading/smooth_scene_loader.h"

namespace services {
class IConsentProvider;
class IRemoteConfigsProvider;
} // namespace services

namespace foundation {

class UISceneLoadingView;

/// Which scene the loading scene leads to.
class LoadingConfig {
public:
    int SceneToLoad() const { return _sceneToLoad; }
    bool IsWaitForGameInit() const { return _isWaitForGameInit; }

private:
    int _sceneToLoad = 1;
    bool _isWaitForGameInit = true;

    ENGINE_RECORD(LoadingConfig, (_sceneToLoad, _isWaitForGameInit))
};

/// Shows the loading screen until the game scene is ready, and then unloads the loading scene.
class LoadingScreenLauncher final : public Object, public IInitializable, public IDisposable {
public:
    LoadingScreenLauncher(UISceneLoadingView& view, const LoadingConfig& config, SmoothSceneLoader& sceneLoader,
                          ProjectRoutinesRunner& routinesRunner, services::IConsentProvider& consentProvider,
                          services::IRemoteConfigsProvider& remoteConfigsProvider);

    void Initialize() override;
    void Dispose() override;

private:
    SmoothSceneLoader::Waiters BeforeActivateWaiters() const;
    SmoothSceneLoader::Waiters AfterActivateWaiters();
    Routine WaitForGameRoutine();
    void OnLoadingProgressChanged(float progress);
    void OnSceneLoaded();
    Routine UnloadSceneRoutine(int sceneBuildIndex);

    Ref<UISceneLoadingView> _view;
    LoadingConfig _config;
    SmoothSceneLoader& _sceneLoader;
    ProjectRoutinesRunner& _routinesRunner;
    services::IConsentProvider& _consentProvider;
    services::IRemoteConfigsProvider& _remoteConfigsProvider;
};

/// Binds the LoadingScreenLauncher, which keeps its loader and its view to itself.
class LoadingComponentInstaller final : public ComponentInstaller {
public:
    void InstallBindings(Container& container) override;

private:
    void Bind(Container& subContainer) const;

    std::string _viewsParentGroup;
    Template<UISceneLoadingView> _viewTemplate;
    LoadingConfig _config;

    ENGINE_COMPONENT(LoadingComponentInstaller, (ComponentInstaller), (_viewsParentGroup, _viewTemplate, _config))
};

} // namespace foundation
