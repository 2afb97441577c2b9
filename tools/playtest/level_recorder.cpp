#include "level_recorder.h"

#include "game/checkpoints/checkpoint.h"
#include "game/checkpoints/zombie_counter.h"
#include "game/flow/game_controller.h"
#include "game/flow/game_level_finisher_controller.h"
#include "game/health/health.h"
#include "game/levels/level_config.h"
#include "game/loading/levels_controller.h"
#include "game/segments/level_segment.h"
#include "player/actor/arms_actor.h"
#include "player/weapons/configs/weapon_config.h"
#include "player/weapons/weapon.h"

namespace playtest {
namespace {

constexpr double SECONDS_FROM_ARRIVAL_TO_PICTURE = 1.2;
constexpr float ARRIVAL_DISTANCE = 0.5f;

} // namespace

void LevelRecorder::Update() {
    if (!_levels) {
        _isLoadingLevel = false;
        if (game::LevelsController* levels = GameProbe::Find<game::LevelsController>()) Attach(*levels);
    }
    if (!GameProbe::IsRunActive()) return;
    WatchCheckpoint();
    WatchHealth();
}

std::string LevelRecorder::TakeViewWorthAPicture() {
    if (!_pictureAt || !_checkpoint || !GameProbe::IsRunActive()) return {};
    const Vector3 firePoint = _checkpoint->PlayerPoints().back()->Position();
    if (Math::Distance(GameProbe::Actor()->Position(), firePoint) > ARRIVAL_DISTANCE) {
        _pictureAt = _report.gameSeconds + SECONDS_FROM_ARRIVAL_TO_PICTURE;
    }
    if (_report.gameSeconds < *_pictureAt) return {};
    _pictureAt.reset();
    return fmt::format("level_{:02}_checkpoint_{}", _run.number, _checkpointNumber);
}

std::string LevelRecorder::Where() const {
    if (!GameProbe::IsRunActive()) return fmt::format("outside a fight, after level {}", _run.number);
    return fmt::format("level {}, checkpoint {}", _run.number, _checkpointNumber);
}

void LevelRecorder::Attach(game::LevelsController& levels) {
    _levels = levels;
    levels.LevelUnloaded.Add(this, [this] { _isLoadingLevel = true; });
    levels.LevelStarted.Add(this, [this] { _isLoadingLevel = false; });
    GameProbe::Find<game::GameController>()->GameActiveChanged.Add(this, &LevelRecorder::OnGameActiveChanged);
    GameProbe::Find<game::GameLevelFinisherController>()->Finished.Add(this, &LevelRecorder::OnFinished);
}

void LevelRecorder::OnGameActiveChanged(bool isActive) {
    if (!isActive) return;
    _run = {.number = _levels->CurrentLevelNumber(),
            .type = std::string(EnumName(_levels->CurrentLevelConfig()->LevelType())),
            .weapon = std::string(EnumName(GameProbe::Actor()->Gun()->Config().GunId()))};
    _runStartedAt = _report.gameSeconds;
    _checkpointNumber = 0;
}

void LevelRecorder::OnFinished(game::GameLevelDataController::StateId state) {
    WatchHealth();
    _run.result = EnumName(state);
    _run.seconds = static_cast<float>(_report.gameSeconds - _runStartedAt);
    _run.heapMb = static_cast<float>(HeapInUseMb());
    _report.levels.push_back(_run);
    ++_progress;
}

void LevelRecorder::WatchHealth() {
    const game::Health& health = GameProbe::Actor()->GetHealth();
    _run.lowestHealth = std::min(_run.lowestHealth, health.CurrentAmount() / health.MaxAmount());
}

void LevelRecorder::WatchCheckpoint() {
    const Ref<game::LevelSegment> segment = _levels->CurrentLevelSegment();
    if (!segment || segment->CurrentCheckpoint() == _checkpoint) return;
    _checkpoint = segment->CurrentCheckpoint();
    ++_checkpointNumber;
    ++_progress;
    _pictureAt = _report.gameSeconds + SECONDS_FROM_ARRIVAL_TO_PICTURE;
    _checkpoint->GetZombieCounter().ZombieRemoved.Add(this, [this] {
        ++_run.kills;
        ++_progress;
    });
}

} // namespace playtest
