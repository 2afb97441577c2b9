#pragma once

#include "prelude.h"

namespace foundation {

class ProjectRoutinesRunner;

/// Loads a scene beside the others with its activation held back, and reports that and the waiting around it as one
/// progress from 0 to 1.
class SmoothSceneLoader final : public Object {
public:
    /// Run to its end. It may tell how far it has gone, from 0 to 1, to move the progress through its share meanwhile.
    struct Waiter {
        Waiter(Routine routine = {}, std::function<float()> progress = {})
            : routine(std::move(routine)), progress(std::move(progress)) {}

        Routine routine;
        std::function<float()> progress;
    };
    /// Each is run to its end in turn, and takes an equal share of its phase. An empty one is passed at once.
    using Waiters = std::vector<Waiter>;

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
    Routine Wait(Waiter waiter, float minProgress, float maxProgress);
    void SetProgress(float value);
    void Fail(int sceneBuildIndex, const std::string& fault);

    ProjectRoutinesRunner& _routinesRunner;
    RoutineHandle _sceneLoading;
    /// A waiter that tells its progress, which runs beside the load.
    RoutineHandle _waiter;
    float _progress = 0;
};

} // namespace foundation
