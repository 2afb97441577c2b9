/*
 * Checks when the death of civilians costs the player the level. Two of them stand in the arena,
 * one on the path of a zombie and one out of its way, and the fixture counts the controller's
 * report that all have died. That report follows the last death after a delay, so the tests look
 * both before and after it, and also restart or unload the level in between.
 */
#include "arena_test.h"

#include "enemies/civilians/npc.h"
#include "enemies/civilians/npcs_controller.h"
#include "engine/animation/animator.h"
#include "player/damage/damageable.h"

using namespace enemies;

namespace {

class CiviliansTest : public ArenaTest {
protected:
    void SetUp() override {
        // The zombie at z = 9 walks to the front of the near civilian and attacks at the end of
        // that path. The far one, 8 units to the side, is left for the test to kill.
        Enter(R"("patch": {"First": {"children": [
            {"name": "Near", "template": "civilians/spawn_point", "position": [-2, 0, 5]},
            {"name": "Far", "template": "civilians/spawn_point", "position": [6, 0, 5]},
            {"template": "levels/zombies/boy", "position": [-2, 0, 9],
             "ZombiePlace": {"_attackConfig": "configs/zombies/attacks/route_end", "_personalPath": "Near/Front"}}]}})");
        Resolve<NpcsController>().AllNpcDied.Add(this, [this] { ++losses; });
        civilians = ActiveInScene<NPC>();
        // Sorting by x fixes the indices: 0 is the near civilian at -2, 1 the far one at 6.
        std::ranges::sort(civilians, {}, [](const NPC* npc) { return npc->Position().x; });
    }

    std::vector<Ref<NPC>> civilians;
    int losses = 0;
};

TEST_F(CiviliansTest, TheLevelIsLostWithTheLastOfThem) {
    ASSERT_EQ(civilians.size(), 2u);
    ASSERT_TRUE(RunUntil([&] { return !civilians[0]->Damageable()->CanTakeDamage(); }, 25));
    RunSeconds(3);
    EXPECT_TRUE(civilians[0]->GetComponent<Animator>()->IsInState("Death"));
    EXPECT_EQ(losses, 0);

    player::Damage blow;
    blow.DamageAmount = 100;
    civilians[1]->Damageable()->Hit(blow);
    // The run goes on right after the last blow; the loss comes within the next 3 seconds.
    EXPECT_TRUE(GameProbe::IsRunActive());
    RunSeconds(3);
    EXPECT_EQ(losses, 1);
    EXPECT_FALSE(GameProbe::IsRunActive());

    RunSeconds(5);
    Tap("Restart");
    GoToMenu();
    RunSeconds(1);
    // The restart must bring back both civilians unhurt and out of their death animation, not the
    // used ones.
    EXPECT_EQ(ActiveInScene<NPC>().size(), 2u);
    for (const auto& npc : ActiveInScene<NPC>()) {
        EXPECT_TRUE(npc->Damageable()->CanTakeDamage());
        EXPECT_TRUE(npc->GetComponent<Animator>()->IsInState("Idle"));
    }
}

TEST_F(CiviliansTest, ARestartWhileTheLastDeathIsPendingLosesNeitherLevel) {
    player::Damage blow;
    blow.DamageAmount = 100;
    for (const auto& npc : civilians) npc->Damageable()->Hit(blow);
    // Half a second falls inside the delay, so the report is still pending when the level is
    // restarted. The 3 seconds run later would let it through if it had survived.
    RunSeconds(0.5f);
    PressRestart();
    GoToMenu();
    StartRun();
    RunSeconds(3);
    EXPECT_EQ(losses, 0);
    EXPECT_TRUE(GameProbe::IsRunActive());
}

TEST_F(CiviliansTest, UnloadingTheLevelLosesNothing) {
    Reload();
    RunSeconds(3);
    EXPECT_EQ(losses, 0);
}

} // namespace
