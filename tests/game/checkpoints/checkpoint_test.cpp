/*
 * Plays levels of a single checkpoint, described as JSON, and checks who is counted, who may
 * attack and when the checkpoint wakes and ends. Play starts the run, RunSeconds and RunFrames
 * move the game on, and the checks then read the counter and the slots of the current checkpoint.
 */
#include "game/checkpoints/checkpoint.h"

#include "enemies/zombie/zombie.h"
#include "game/checkpoints/zombie_counter.h"
#include "game/flow/game_level_finisher_controller.h"
#include "game/slots/slots_controller.h"
#include "support/game/level_test.h"

using namespace game;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

class CheckpointTest : public LevelTest {
protected:
    // The state of the slot decides, not whether a zombie was found for it, so a slot that stays
    // taken by mistake still adds to the size.
    std::vector<Ref<enemies::Zombie>> Attackers() {
        std::vector<Ref<enemies::Zombie>> attackers;
        for (const Slot* slot : CurrentCheckpoint().GetComponentsInChildren<Slot>()) {
            const Ref<enemies::Zombie> zombie = CurrentCheckpoint().GetSlotsController().TryGetZombieBySlot(*slot);
            const bool isTaken = slot->CurrentState() != Slot::State::Empty;
            if (isTaken && slot->Purpose() == Slot::ESlotPurpose::Attacking) attackers.push_back(zombie);
        }
        return attackers;
    }
};

TEST_F(CheckpointTest, TheWholeWaveIsCountedInAdvanceAndTheLastBatchIsCut) {
    Play(CheckpointAt(0, ZombieAt(0, 14) + "," +
                             SpawnerAt(16, R"("_maxZombieSpawn": 5, "_spawnZombieCount": 2, "_spawnInterval": 1)")));
    const ZombieCounter& counter = CurrentCheckpoint().GetZombieCounter();
    // One zombie that stands there from the start and five from the spawner, counted before the
    // spawner has sent them.
    EXPECT_EQ(counter.LeftZombies(), 6);

    RunSeconds(0.5f);
    // The half second above puts each look between two batches: 1 + 2 = 3, then 5, then 6, since
    // only one of the last two is still allowed. The second 6 shows that no more come.
    for (const size_t expected : {3, 5, 6, 6}) {
        EXPECT_THAT(Zombies(), SizeIs(expected));
        RunSeconds(1);
    }
    for (enemies::Zombie* zombie : Zombies()) Kill(*zombie);

    EXPECT_EQ(counter.LeftZombies(), 0);
    // The run outlives the last zombie by about a second, so it is looked at shortly before and
    // shortly after.
    RunSeconds(0.9f);
    EXPECT_TRUE(GameProbe::IsRunActive());
    RunSeconds(0.2f);
    EXPECT_FALSE(GameProbe::IsRunActive());
}

TEST_F(CheckpointTest, ALossDuringTheDelayKeepsItAsleep) {
    Play(CheckpointAt(0, SpawnerAt(12, ""), 1));
    Resolve<GameLevelFinisherController>().StopWithLose();
    // Long enough for the delay of 1 to run out after the loss.
    RunSeconds(3);

    EXPECT_FALSE(CurrentCheckpoint().IsActive());
    EXPECT_THAT(Zombies(), IsEmpty());
}

TEST_F(CheckpointTest, SwitchingOnTwiceWakesItOnce) {
    Play(CheckpointAt(0, "", 1));
    CurrentCheckpoint().ActiveStateChanged.Add(this,
                                               [this](bool isActive) { events.emplace_back(isActive ? "on" : "off"); });
    // Wakes it by hand before its delay is over. The delay then runs out within the three seconds
    // and must not add a second "on".
    CurrentCheckpoint().SetActive(true);
    RunSeconds(3);

    EXPECT_THAT(events, ElementsAre("on", "off"));
}

TEST_F(CheckpointTest, AnEmptyPlaceIsLoggedAndNotWaitedFor) {
    Play(CheckpointAt(0, R"({"template": "levels/parts/zombie_place"})"));

    EXPECT_THAT(TakeErrors(), ElementsAre(testing::StartsWith("Zombie config on zombie place is null.")));
    EXPECT_TRUE(RunUntil([] { return !GameProbe::IsRunActive(); }));
}

TEST_F(CheckpointTest, ASurvivorOfTheLastRunCountsOnlyInTheNewOne) {
    Play(CheckpointAt(0, ZombieAt(0, 9) + "," + ZombieAt(1, 9)));
    RunSeconds(0.5f);
    const auto survivors = Zombies();
    PressRestart();
    ASSERT_TRUE(RunUntilReady());
    StartRun();
    ASSERT_THAT(Zombies(), testing::UnorderedElementsAreArray(survivors));

    Kill(*survivors.front());

    // Two zombies less one kill. A kill that the earlier run counted too would leave 0.
    EXPECT_EQ(CurrentCheckpoint().GetZombieCounter().LeftZombies(), 1);
}

TEST_F(CheckpointTest, TheNearestAttackAndTheNextInLineStepsUp) {
    Play(CheckpointAt(0, ZombieAt(0, 14) + "," + ZombieAt(-1, 6) + "," + ZombieAt(0, 6) + "," + ZombieAt(1, 6)));
    RunFrames(5);
    const SlotsController& slots = CurrentCheckpoint().GetSlotsController();
    // The one placed at 14, behind the three at 6 that take the attacking slots.
    const Ref<enemies::Zombie> farthest =
        std::ranges::max(Zombies(), {}, [](const auto& zombie) { return zombie->Position().z; });
    ASSERT_THAT(Attackers(), SizeIs(3));
    EXPECT_EQ(slots.TryGetSlotByZombie(*farthest)->Purpose(), Slot::ESlotPurpose::Waiting);

    Kill(*Attackers().front());
    RunSeconds(1.1f);

    EXPECT_THAT(Attackers(), testing::AllOf(SizeIs(3), testing::Contains(farthest)));
}

TEST_F(CheckpointTest, AZombieThatReturnsFromThePoolGetsASlotOfItsOwn) {
    Play(CheckpointAt(0, ZombieAt(0, 3)));
    SlotsController& slots = CurrentCheckpoint().GetSlotsController();
    enemies::Zombie& zombie = *Zombies().at(0);
    RunFrames(5);
    Slot& slot = *slots.TryGetSlotByZombie(zombie);
    // Leaves the zombie with a slot in use, as if it had gone to the pool from there. Adding it
    // again must give that up, and adding it twice must not take two slots.
    slot.SetCurrentsState(Slot::State::Busy);

    slots.AddZombie(zombie);
    slots.AddZombie(zombie);

    EXPECT_THAT(Attackers(), ElementsAre(&zombie));
    EXPECT_EQ(slots.TryGetSlotByZombie(zombie)->CurrentState(), Slot::State::Reserved);
}

} // namespace
