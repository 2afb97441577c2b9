/*
 * Stages a long fight against a crowd of steady size. It plays until a run has active spawners,
 * takes the spawning over from the checkpoint, and then in each step heals the player, tries to
 * spawn at most one zombie and lets the bot act. A shortfall steers the spawning: the wanted size
 * less the living, raised by each removal and lowered by each attempt. The first ten seconds
 * gather the crowd, and their frames are forgotten before the minute that counts.
 */
#include "crowd.h"

#include "enemies/zombie/zombie.h"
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

std::vector<Ref<game::ZombieSpawner>> ActiveSpawners() {
    if (!GameProbe::IsRunActive()) return {};
    auto spawners = CurrentCheckpoint()->GetComponentsInChildren<game::ZombieSpawner>();
    std::erase_if(spawners, [](const auto& spawner) { return !spawner->IsActive(); });
    return spawners;
}

/// No single frame's blows amount to a whole life.
void KeepPlayerAlive() {
    game::Health& health = GameProbe::Actor()->GetHealth();
    if (health.IsDied()) throw std::runtime_error("the player died in the crowd");
    if (health.CurrentAmount() < health.MaxAmount()) health.AddHeal(health.MaxAmount());
}

/// Tops up the living through the checkpoint's own spawners, one a frame.
class Crowd : public Object {
public:
    Crowd(game::Checkpoint& checkpoint, int size)
        : _spawners(ActiveSpawners()), _missing(size - static_cast<int>(GameProbe::LivingZombies().size())) {
        checkpoint.GetZombieCounter().ChangeLeftCount(ENDLESS);
        // With their own routines still running, the spawners would add zombies that the shortfall
        // knows nothing of.
        for (const auto& spawner : checkpoint.GetComponentsInChildren<game::ZombieSpawner>())
            spawner->StopAllRoutines();
        checkpoint.GetZombieCounter().ZombieRemoved.Add(this, [this] { ++_missing; });
    }

    void TopUp() {
        // The shortfall can be negative: a size of 10 with 12 alive gives -2, and spawning starts
        // after the third removal.
        if (_missing <= 0) return;
        --_missing;
        // Three spawners are used in the order 0, 1, 2, 0. An empty list would divide by zero,
        // which is why RunCrowd first waits for an active spawner.
        _spawners[_turn++ % _spawners.size()]->TrySpawnZombie();
    }

private:
    std::vector<Ref<game::ZombieSpawner>> _spawners;
    int _missing;
    size_t _turn = 0;
};

} // namespace

void RunCrowd(Session& session, int size) {
    session.PlayUntil([] { return !ActiveSpawners().empty(); });
    Crowd crowd(*CurrentCheckpoint(), size);
    const auto fightFor = [&](double seconds) {
        for (const double end = session.GameSeconds() + seconds; session.GameSeconds() < end; session.Step()) {
            KeepPlayerAlive();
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
