#include "foundation/loading/smooth_scene_loader.h"

#include "engine/scene/scene.h"
#include "foundation/routines/routines_runner.h"

namespace foundation {

namespace {

/// The part of the progress that ends with the scene's activation.
constexpr float LOAD_SHARE = 2.0f / 3;

void LogError(std::string_view message) { Log::Error("[SmoothSceneLoader] {}", message); }

} // namespace

void SmoothSceneLoader::LoadScene(int sceneBuildIndex, Waiters beforeActivateWaiters, Waiters afterActivateWaiters) {
    if (_sceneLoading) return LogError("Other scene already in loading progress");
    // A file that the new scene asks for while it loads is as much a part of it as the scene's own.
    Assets::LoadFailed().Add(this, [this, sceneBuildIndex](const std::string& fault) {
        _routinesRunner.StopRoutine(_sceneLoading);
        Fail(sceneBuildIndex, fault);
    });
    _sceneLoading = _routinesRunner.StartRoutine(
        LoadingRoutine(sceneBuildIndex, std::move(beforeActivateWaiters), std::move(afterActivateWaiters)));
}

void SmoothSceneLoader::UnloadScene(int sceneBuildIndex) { Scenes::UnloadAsync(*Scenes::Find(sceneBuildIndex)); }
void SmoothSceneLoader::SetActiveScene(int sceneBuildIndex) { Scenes::SetActive(*Scenes::Find(sceneBuildIndex)); }
int SmoothSceneLoader::GetActiveSceneBuildIndex() const { return Scenes::Active().BuildIndex(); }

Routine SmoothSceneLoader::LoadingRoutine(int sceneBuildIndex, Waiters beforeActivateWaiters,
                                          Waiters afterActivateWaiters) {
    // Raised for the whole load, waiters included, to shorten it; given back once it has ended.
    _priorityBefore = Scenes::BackgroundLoadingPriority();
    Scenes::SetBackgroundLoadingPriority(EThreadPriority::High);
    const std::shared_ptr<SceneOperation> load = Scenes::LoadAsync(sceneBuildIndex, ELoadMode::Additive);
    // The content names a scene that it lacks: a damaged install, which the listener above ends the load for.
    if (!load) co_return Assets::Report(fmt::format("there is no scene with build index {}", sceneBuildIndex));
    load->Completed.Add(this, [this, &scene = load->scene, sceneBuildIndex] {
        if (scene) SetActiveScene(sceneBuildIndex);
    });
    SetProgress(0);
    load->allowActivation = false;
    while (load->progress < SceneOperation::HELD_PROGRESS) {
        SetProgress(load->progress * LOAD_SHARE);
        co_await NextFrame();
    }
    co_await WaitForWaiters(std::move(beforeActivateWaiters), _progress, LOAD_SHARE);

    load->allowActivation = true;
    while (!load->isDone) {
        SetProgress(load->progress * LOAD_SHARE);
        co_await NextFrame();
    }
    if (!load->scene)
        co_return Fail(sceneBuildIndex,
                       fmt::format("the scene with build index {} could not be made", sceneBuildIndex));
    SetProgress(LOAD_SHARE);
    co_await WaitForWaiters(std::move(afterActivateWaiters), LOAD_SHARE, 1);

    SetProgress(1);
    Scenes::SetBackgroundLoadingPriority(_priorityBefore);
    Assets::LoadFailed().RemoveAll(this);
    _sceneLoading = {};
    Loaded(sceneBuildIndex);
}

Routine SmoothSceneLoader::WaitForWaiters(Waiters waiters, float minProgress, float maxProgress) {
    for (size_t index = 0; index < waiters.size(); ++index) {
        co_await waiters[index];
        SetProgress(Math::Lerp(minProgress, maxProgress, (index + 1.0f) / waiters.size()));
    }
}

void SmoothSceneLoader::SetProgress(float value) {
    _progress = Math::Clamp01(value);
    ProgressChanged(_progress);
}

void SmoothSceneLoader::Fail(int sceneBuildIndex, const std::string& fault) {
    LogError(fmt::format("The scene with build index {} could not be loaded: {}", sceneBuildIndex, fault));
    Scenes::SetBackgroundLoadingPriority(_priorityBefore);
    Assets::LoadFailed().RemoveAll(this);
    _sceneLoading = {};
    LoadFailed(sceneBuildIndex, fault);
}

} // namespace foundation
