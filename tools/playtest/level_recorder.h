#pragma once

#include "bot/game_probe.h"
#include "game/record/game_level_data_controller.h"
#include "report.h"

namespace enemies {
class Zombie;
class ZombiePart;
} // namespace enemies
namespace game {
class Checkpoint;
class LevelsController;
} // namespace game

namespace playtest {

/// Follows the runs of the game and writes their results into the report.
class LevelRecorder : public Object {
public:
    explicit LevelRecorder(Report& report) : _report(report) {}

    /// After each frame.
    void Update();

    /// Grows with every kill, checkpoint and finished run.
    int Progress() const { return _progress; }
    bool IsLoadingLevel() const { return _isLoadingLevel; }
    /// A name for the picture, once for each checkpoint, when its fight is under way.
    std::string TakeViewWorthAPicture();
    /// The level and checkpoint of the fight under way, or the last level played.
    std::string Where() const;

private:
    void Attach(game::LevelsController& levels);
    void OnGameActiveChanged(bool isActive);
    void OnFinished(game::GameLevelDataController::StateId state);
    void WatchHealth();
    void WatchCheckpoint();
    void WatchZombies();

    /// A zombie of the fight, from when it was first seen alive.
    struct Watched {
        Ref<enemies::Zombie> zombie;
        double since = 0;
        Vector3 at{0};
        ZombieKindResult met;
    };
    std::vector<Watched>::iterator FindWatched(const enemies::Zombie& zombie);
    void OnZombieDied(enemies::Zombie& zombie);

    Report& _report;
    Ref<game::LevelsController> _levels;
    Ref<game::Checkpoint> _checkpoint;
    LevelResult _run;
    double _runStartedAt = 0;
    int _checkpointNumber = 0;
    std::optional<double> _pictureAt;
    std::vector<Watched> _zombies;
    double _zombiesSeenAt = 0;
    int _progress = 0;
    bool _isLoadingLevel = false;
};

} // namespace playtest
