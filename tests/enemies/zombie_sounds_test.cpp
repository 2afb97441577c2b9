/*
 * Follows one zombie by ear from its shout to its death, asking Plays how many plays of a sound
 * are going on at that moment.
 */
#include "arena_test.h"

#include "support/sound_plays.h"

namespace {

class ZombieSoundsTest : public ArenaTest {
protected:
    [[nodiscard]] bool Hears(std::string_view name) {
        return EndureUntil([&] { return Plays(name) > 0; }, 12);
    }
};

TEST_F(ZombieSoundsTest, AZombieShoutsThenGroansAsItWalksAndFallsSilentWhenItDies) {
    Enter();
    Zombie& zombie = Send("zombie_fat", {-3, 0, 17});
    ASSERT_TRUE(Hears("boss_angry"));
    EXPECT_EQ(Plays("boss_move"), 0);
    EXPECT_TRUE(Hears("boss_step"));
    ASSERT_TRUE(Hears("boss_move"));

    // Four quick hits make one cry between them.
    for (int shot = 0; shot < 4; ++shot) Shoot(zombie, "Chest", 1);
    EXPECT_EQ(Plays("boss_hurt"), 1);

    Shoot(zombie, "Chest", 1e4f);
    EXPECT_EQ(Plays("boss_death"), 1);
    // The cry counted as one just before is zero now, so death cuts off sounds already playing.
    EXPECT_EQ(Plays("boss_move") + Plays("boss_hurt"), 0);
    EXPECT_FALSE(Hears("boss_move"));
}

} // namespace
