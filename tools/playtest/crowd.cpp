#include "crowd.h"

#include "enemies/zombie/zombie.h"
#include "engine/inject/context.h"
#include "game/checkpoints/checkpoint.h"
#include "game/checkpoints/zombie_counter.h"
#include "game/health/health.h"
#include "game/loading/levels_controller.h"
#include "game/segments/level_segment.h"
#include "game/spawners/zombie_spawner.h"
#include "player/actor/arms_actor.h"
#include "session.h"

namespace playtest {
namespace {

constexpr double GATHERING_SECONDS = 10;
constexpr double FIGHT_SECONDS = 60;
constexpr int ENDLESS = 1'000'000;

Ref<game::Checkpoint> CurrentCheckpoint() {
    return GameProbe::Find<game::LevelsController>()->CurrentLevelSegment()->CurrentCheckpoint();
}

bool IsAtCheckpointWithSpawner() {
    return GameProbe::IsRunActive() && CurrentCheckpoint()->IsActive() &&
           CurrentCheckpoint()->GetComponentInChildren<game::ZombieSpawner>();
}

void MakePlayerImmortal() {
    auto& health = GameProbe::Actor()->GetComponentInParent<Context>()->GetContainer().Resolve<game::HealthModel>();
    health.MaxAmount = health.CurrentAmount = ENDLESS;
}

/// Tops up the living through the checkpoint's own spawners, one a frame.
class Crowd : public Object {
public:
    Crowd(game::Checkpoint& checkpoint, int size)
        : _spawners(checkpoint.GetComponentsInChildren<game::ZombieSpawner>()),
          _missing(size - static_cast<int>(GameProbe::LivingZombies().size())) {
        for (game::ZombieSpawner* spawner : _spawners) spawner->StopAllRoutines();
        checkpoint.GetZombieCounter().ChangeLeftCount(ENDLESS);
        checkpoint.GetZombieCounter().ZombieRemoved.Add(this, [this] { ++_missing; });
    }

    void TopUp() {
        if (_missing <= 0) return;
        --_missing;
        _spawners[_turn++ % _spawners.size()]->TrySpawnZombie();
    }

private:
    std::vector<Ref<game::ZombieSpawner>> _spawners;
    int _missing;
    size_t _turn = 0;
};

} // namespace

void RunCrowd(Session& session, int size) {
    session.PlayUntil(IsAtCheckpointWithSpawner);
    MakePlayerImmortal();
    Crowd crowd(*CurrentCheckpoint(), size);
    const auto fightFor = [&](double seconds) {
        for (const double end = session.GameSeconds() + seconds; session.GameSeconds() < end; session.Step()) {
            crowd.TopUp();
            session.GetBot().Act();
        }
    };
    fightFor(GATHERING_SECONDS);
    session.ForgetFrames();
    fightFor(FIGHT_SECONDS);
    fmt::print("{} zombies alive at the end\n", GameProbe::LivingZombies().size());
}

} // namespace playtest
