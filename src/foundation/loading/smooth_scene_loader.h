#pragma once

#include "engine/scene/scene.h"
#include "prelude.h"

namespace foundation {

class ProjectRoutinesRunner;

/// Loads a scene beside the others with its activation held back, and reports that and the waiting around it as one
/// progress from 0 to 1.
class SmoothSceneLoader final : public Object {
public:
    /// Each is run to its end in turn, and takes an equal share of its phase. An empty one is passed at once.
    using Waiters = std::vector<Routine>;

    Event<float> ProgressChanged;
    /// With the build index, once the last waiter has ended.
    Event<int> Loaded;
    /// In place of Loaded, with what went wrong, when there is no such scene, or it or what it loaded while the load
    /// ran could not be made.
    Event<int, const std::string&> LoadFailed;

    explicit SmoothSceneLoader(ProjectRoutinesRunner& routinesRunner) : _routinesRunner(routinesRunner) {}

    float Progress() const { return _progress; }

    /// Refused while another load is running.
    void LoadScene(int sceneBuildIndex, Waiters beforeActivateWaiters, Waiters afterActivateWaiters);
    void UnloadScene(int sceneBuildIndex);
    void SetActiveScene(int sceneBuildIndex);
    int GetActiveSceneBuildIndex() const;

private:
    Routine LoadingRoutine(int sceneBuildIndex, Waiters beforeActivateWaiters, Waiters afterActivateWaiters);
    Routine WaitForWaiters(Waiters waiters, float minProgress, float maxProgress);
    void SetProgress(float value);
    void Fail(int sceneBuildIndex, const std::string& fault);

    ProjectRoutinesRunner& _routinesRunner;
    RoutineHandle _sceneLoading;
    EThreadPriority _priorityBefore = EThreadPriority::Normal;
    float _progress = 0;
};

} // namespace foundation
