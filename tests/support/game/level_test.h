#pragma once

#include "engine/scene/scene.h"
#include "game/flow/game_controller.h"
#include "game/loading/levels_controller.h"
#include "game/segments/level_segment.h"
#include "support/game/game_test.h"

/// The whole game over a campaign of the test's own, on bare floors.
class LevelTest : public GameTest {
protected:
    /// A segment 20 m long, with an exit at its end that turns to the right. `keys` are more keys for its root.
    static std::string Segment(const std::string& checkpoints, const std::string& keys = R"("active": true)");
    /// `children` are measured from the checkpoint.
    static std::string CheckpointAt(float z, const std::string& children = "", float activationDelay = 0);
    static std::string ZombieAt(float x, float z);
    static std::string SpawnerAt(float z, const std::string& fields);
    /// The keys of a level config, over segments that become the templates test/<name>_<index>.
    static std::string Level(const std::string& name, const std::vector<std::string>& segments, int checkpoints);
    /// The levels are named level_0, level_1 and so on.
    static void DefineCampaign(const std::vector<std::string>& levels);

    /// Starts a run on a campaign of one level with one segment.
    void Play(const std::string& checkpoints, int checkpointsCount = 1);
    /// Writes down the levels controller's events from now on.
    void RecordEvents();
    [[nodiscard]] bool RunUntilReady() { return RunUntil(game::GameController::IsGameReady); }
    void PressRestart();

    game::LevelsController& Levels() { return Resolve<game::LevelsController>(); }
    game::Checkpoint& CurrentCheckpoint() { return *Levels().CurrentLevelSegment()->CurrentCheckpoint(); }
    static std::vector<Ref<enemies::Zombie>> Zombies();
    static void Kill(enemies::Zombie& zombie);

    template <class T>
    static std::vector<Ref<T>> InWorld() {
        std::vector<Ref<T>> found;
        for (const Scene* scene : Scenes::Loaded())
            std::ranges::copy(scene->FindComponents<T>(), std::back_inserter(found));
        return found;
    }

    std::vector<std::string> events;
};
