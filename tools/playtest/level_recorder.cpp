/*
 * Turns the game's events and a look at each frame into entries of a report. Update attaches to
 * the levels controller and, during a run, follows the checkpoint, the lowest health and the
 * zombies. A run's entry starts afresh when the game becomes active and joins the report when the
 * level finishes. A zombie's numbers gather in a watch list and join the totals of its kind when
 * it dies. Times are measured on the report's game seconds, which this code reads but does not
 * advance.
 */
#include "level_recorder.h"

#include "enemies/zombie/zombie.h"
#include "game/checkpoints/checkpoint.h"
#include "game/checkpoints/zombie_counter.h"
#include "game/flow/game_controller.h"
#include "game/flow/game_level_finisher_controller.h"
#include "game/health/health.h"
#include "game/levels/level_config.h"
#include "game/loading/levels_controller.h"
#include "game/segments/level_segment.h"
#include "player/actor/arms_actor.h"
#include "player/damage/damage.h"
#include "player/weapons/configs/weapon_config.h"
#include "player/weapons/weapon.h"

namespace playtest {
namespace {

constexpr double SECONDS_FROM_ARRIVAL_TO_PICTURE = 1.2;
constexpr float ARRIVAL_DISTANCE = 0.5f;
/// How often the zombies are looked for, and their walks sampled.
constexpr double SECONDS_BETWEEN_ZOMBIE_LOOKS = 0.2;

} // namespace

void LevelRecorder::Update() {
    // Without a controller the event that ends the loading could not arrive, so the flag is
    // cleared here.
    if (!_levels) {
        _isLoadingLevel = false;
        if (game::LevelsController* levels = GameProbe::Find<game::LevelsController>()) Attach(*levels);
    }
    if (!GameProbe::IsRunActive()) return;
    WatchCheckpoint();
    WatchHealth();
    WatchZombies();
}

std::string LevelRecorder::TakeViewWorthAPicture() {
    if (!_pictureAt || !_checkpoint || !GameProbe::IsRunActive()) return {};
    // The last player point is where the fight takes place. While the player is more than 0.5 away
    // the picture is put off again, so the delay counts from the arrival: one at 10.0 seconds
    // gives a picture from 11.2 on.
    const Vector3 firePoint = _checkpoint->PlayerPoints().back()->Position();
    if (Math::Distance(GameProbe::Actor()->Position(), firePoint) > ARRIVAL_DISTANCE) {
        _pictureAt = _report.gameSeconds + SECONDS_FROM_ARRIVAL_TO_PICTURE;
    }
    if (_report.gameSeconds < *_pictureAt) return {};
    // One name for each checkpoint noted; the next one sets the time again.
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
    // The whole entry is replaced, so the fields not named here, such as the kills and the lowest
    // health, go back to their defaults.
    _run = {.number = _levels->CurrentLevelNumber(),
            .type = std::string(EnumName(_levels->CurrentLevelConfig()->LevelType())),
            .weapon = std::string(EnumName(GameProbe::Actor()->Gun()->Config().GunId()))};
    _runStartedAt = _report.gameSeconds;
    _checkpointNumber = 0;
    _zombies.clear();
}

void LevelRecorder::OnFinished(game::GameLevelDataController::StateId state) {
    // The blow that ended the run may have fallen after the last update.
    WatchHealth();
    _run.result = EnumName(state);
    _run.seconds = static_cast<float>(_report.gameSeconds - _runStartedAt);
    _run.heapMb = static_cast<float>(HeapInUseMb());
    _report.levels.push_back(_run);
    ++_progress;
}

void LevelRecorder::WatchHealth() {
    const game::Health& health = GameProbe::Actor()->GetHealth();
    // A share of the maximum: 30 of 120 gives 0.25, which stays until a lower one comes.
    _run.lowestHealth = std::min(_run.lowestHealth, health.CurrentAmount() / health.MaxAmount());
}

void LevelRecorder::WatchCheckpoint() {
    const Ref<game::LevelSegment> segment = _levels->CurrentLevelSegment();
    // An unchanged checkpoint is left alone, or its kills would gain another callback each frame
    // and be counted repeatedly.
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

void LevelRecorder::WatchZombies() {
    if (_report.gameSeconds < _zombiesSeenAt + SECONDS_BETWEEN_ZOMBIE_LOOKS) return;
    _zombiesSeenAt = _report.gameSeconds;
    // One that went without dying, with its checkpoint or its level, is not counted.
    std::erase_if(_zombies, [](const Watched& watched) { return !watched.zombie || !watched.zombie->IsAlive(); });
    // Height is left out: a step from (0, 0, 0) to (3, 2, 4) adds 5 metres. Turns between two
    // looks are cut short.
    for (Watched& watched : _zombies) {
        const Vector3 at = watched.zombie->Position();
        watched.met.metres += Math::Distance(Vector2(at.x, at.z), Vector2(watched.at.x, watched.at.z));
        watched.at = at;
    }
    for (const Ref<enemies::Zombie>& zombie : GameProbe::LivingZombies()) {
        if (FindWatched(*zombie) != _zombies.end()) continue;
        // Its life is counted from this look, so the time alive leaves out whatever passed before
        // it.
        _zombies.push_back({zombie, _report.gameSeconds, zombie->Position()});
        // A pooled zombie comes again as another.
        zombie->Damaged.RemoveAll(this);
        zombie->Died.RemoveAll(this);
        // If handlers from an earlier life were still attached, one hit would be added twice.
        zombie->Damaged.Add(this, [this](enemies::Zombie& hit, enemies::ZombiePart&, const player::Damage& damage) {
            // The entry is looked up at each hit, because a stored pointer would not survive the
            // vector growing or erasing.
            if (const auto watched = FindWatched(hit); watched != _zombies.end()) {
                ++watched->met.hits;
                watched->met.damage += damage.DamageAmount;
            }
        });
        zombie->Died.Add(this, &LevelRecorder::OnZombieDied);
    }
}

std::vector<LevelRecorder::Watched>::iterator LevelRecorder::FindWatched(const enemies::Zombie& zombie) {
    return std::ranges::find(_zombies, &zombie, [](const Watched& watched) { return watched.zombie.Get(); });
}

void LevelRecorder::OnZombieDied(enemies::Zombie& zombie) {
    const auto watched = FindWatched(zombie);
    // A zombie without an entry, as after a new run has cleared the list, adds nothing to its
    // kind.
    if (watched == _zombies.end()) return;
    const std::string& name = zombie.GetObject().Name();
    // Copies of one kind share a total: "Walker(Clone)" counts as "Walker". Without the suffix
    // find gives npos, and the whole name is kept.
    ZombieKindResult& kind = _report.zombieKinds[name.substr(0, name.find("(Clone)"))];
    ++kind.killed;
    kind.secondsAlive += _report.gameSeconds - watched->since;
    kind.metres += watched->met.metres;
    kind.hits += watched->met.hits;
    kind.damage += watched->met.damage;
    _zombies.erase(watched);
}

} // namespace playtest
