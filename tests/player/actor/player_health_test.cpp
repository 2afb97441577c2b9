/*
 * Takes the player through damage, healing and death, and checks what the camera, the picture, the
 * gun and the sounds do in answer. Each test changes health through AddDamage, lets game time pass
 * with RunSeconds and then reads the results. The waits and the expected values belong together,
 * so one can't be changed without the other.
 */
#include "engine/render/volume.h"
#include "engine/ui/inspector.h"
#include "engine/ui/widgets/button.h"
#include "game/health/health.h"
#include "player/actor/actor_test.h"
#include "player/camera/actor_camera.h"
#include "player/damage/damageable.h"
#include "player/weapons/weapon.h"
#include "support/sound_plays.h"

namespace player {
namespace {

using PlayerHealthTest = ActorTest;

TEST_F(PlayerHealthTest, HealthComesBackAtItsRateAndOnlyDuringARun) {
    game::Health& health = Player().GetHealth();
    health.AddDamage(1);
    // No run has started yet, so the lost point must still be missing after a second.
    RunSeconds(1);
    EXPECT_EQ(health.CurrentAmount(), health.MaxAmount() - 1);

    StartQuietRun();
    EXPECT_EQ(health.CurrentAmount(), health.MaxAmount());
    health.AddDamage(0.5f);
    // Half of the 0.5 is back after 1.25 s, a pace of 0.2 a second. The whole takes 2.5 s, and the
    // two waits make 2.65 s.
    RunSeconds(1.25f);
    EXPECT_NEAR(health.CurrentAmount(), health.MaxAmount() - 0.25f, 0.01f);
    RunSeconds(1.4f);
    EXPECT_FLOAT_EQ(health.CurrentAmount(), health.MaxAmount());
}

TEST_F(PlayerHealthTest, AHitKicksTheViewAndGreysThePictureUntilItHasHealed) {
    StartQuietRun();
    const ActorCamera& camera = Player().GetActorCamera();
    const Quaternion before = camera.Rotation();
    Player().GetHealth().AddDamage(2);
    RunSeconds(0.12f);
    EXPECT_GT(Math::Angle(before, camera.Rotation()), 3);
    EXPECT_GT(PostEffects::Blended().grayscale, 0.3f);

    RunSeconds(11);
    EXPECT_LT(Math::Angle(before, camera.Rotation()), 1);
    EXPECT_FALSE(PostEffects::Blended().NeedsCopy());
}

TEST_F(PlayerHealthTest, DeathDropsTheCameraToTheFloorAndTheNextLoadPutsEverythingBack) {
    StartQuietRun();
    const ActorCamera& camera = Player().GetActorCamera();
    // Taken from the player's own position, so that heights compare between lives wherever the
    // player stands.
    const auto eyeHeight = [&] { return camera.Position().y - Player().Position().y; };
    const float standing = eyeHeight();

    // The second life dies on what the first restart left, which shows up state that was not put
    // back.
    for (int life = 0; life < 2; ++life) {
        Player().GetHealth().AddDamage(100);
        RunSeconds(0.5f);
        EXPECT_THAT(Inspector::ReachableButtons(), testing::IsEmpty());
        RunSeconds(2);
        EXPECT_FALSE(Player().Damageable().CanTakeDamage());
        EXPECT_FALSE(Player().Gun()->GetObject().IsActiveInHierarchy());
        EXPECT_NEAR(eyeHeight(), 0.25f, 0.15f);

        Tap("Restart");
        GoToMenu();
        StartQuietRun();
        EXPECT_NEAR(eyeHeight(), standing, 0.02f);
        EXPECT_TRUE(Player().Damageable().CanTakeDamage());
        EXPECT_TRUE(Player().Gun()->GetObject().IsActiveInHierarchy());
    }
}

TEST_F(PlayerHealthTest, ThePlayerCriesOutPantsBelowHalfHealthAndFallsSilentInDeath) {
    StartQuietRun();
    game::Health& health = Player().GetHealth();
    // About 0.6 of the maximum is left, still above half. The next hit of 0.2 takes it to about
    // 0.4, and the panting begins.
    health.AddDamage(health.MaxAmount() * 0.4f);
    EXPECT_EQ(Plays("player_hurt"), 1);
    EXPECT_EQ(Plays("player_breath"), 0);

    health.AddDamage(health.MaxAmount() * 0.2f);
    RunSeconds(1);
    EXPECT_EQ(Plays("player_breath"), 1);
    RunSeconds(3);
    EXPECT_EQ(Plays("player_breath"), 0);

    health.AddDamage(health.MaxAmount() * 0.3f);
    // A hit of the full maximum kills whatever the one before it has left.
    health.AddDamage(health.MaxAmount());
    EXPECT_EQ(Plays("player_death"), 1);
    RunSeconds(0.5f);
    EXPECT_EQ(Plays("player_breath"), 0);
}

} // namespace
} // namespace player
