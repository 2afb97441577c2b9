/*
 * Fires guns on a shooting range and checks what follows: hits, ammunition, reloads, sounds,
 * recoil and the aim. Hold puts a gun in the player's hands and makes it the current one,
 * PutTarget places something to hit at a distance, and PullTrigger presses and releases. Tests
 * that need a held trigger call StartShooting and EndShooting themselves. The count of shots
 * belongs to the gun held last, so a test reads it before the next Hold.
 */
#include "../shooting_range.h"
#include "enemies/zombie/zombie.h"
#include "engine/animation/animator.h"
#include "engine/scene/scene.h"
#include "player/actor/arms_actor.h"
#include "player/camera/actor_camera.h"
#include "player/camera/camera_move.h"
#include "player/upgrades/guns_upgrades_controller.h"
#include "player/weapons/base_weapon_emitter.h"
#include "player/weapons/configs/projectile_weapon_info.h"
#include "player/weapons/configs/weapon_config.h"
#include "player/weapons/launchers/base_weapon_launcher.h"
#include "player/weapons/launchers/projectile.h"
#include "player/weapons/weapon.h"
#include "player/weapons/weapon_clip.h"
#include "support/sound_plays.h"

namespace player {
namespace {

using enum EWeaponId;
using testing::IsEmpty;
using testing::SizeIs;

using ShootingTest = ShootingRange;

TEST_F(ShootingTest, EveryGunHitsWhatItAimsAtRunsDryAndReloads) {
    for (const auto& [id, name] : ENUMERATORS<EWeaponId>) {
        if (id == NONE) continue;
        SCOPED_TRACE(name);
        WeaponClip& clip = Hold(id).Clip();
        ASSERT_EQ(gun->Config().GunId(), id);
        // Gives the gun time to come up before its direction is compared with the camera's.
        RunSeconds(0.7f);
        EXPECT_LT(Math::Angle(gun->FirePoint()->Forward(), Player().GetActorCamera().Forward()), 20);

        RangeTarget& target = PutTarget(2);
        // The limit on pulls keeps a gun that never runs dry from hanging the test; the count of
        // shots then fails instead.
        for (int pull = 0; pull < 300 && !clip.IsEmpty(); ++pull) PullTrigger(0.2f);
        EXPECT_EQ(shots, clip.MagazineSize());
        // Nothing here calls Reload: the empty clip has to start it by itself.
        EXPECT_TRUE(RunUntil([&] { return clip.CurrentAmmoCount() == clip.MagazineSize(); }));
        // A shot may split into several fractions and each has to hit, so 5 rounds of 8 fractions
        // would need 40 hits.
        EXPECT_THAT(target.hits, SizeIs(shots * gun->Config().EmmitConfig().FractionsInShot()));
        EXPECT_TRUE(RunUntil([&] { return gun->GetComponent<Animator>()->IsInState("Idle"); }, 1));
        // The next gun gets a target at the same distance, and this one would be in its way.
        target.GetObject().Destroy();
    }
}

TEST_F(ShootingTest, EveryGunIsHeardWhenItFires) {
    for (const auto& [id, name] : ENUMERATORS<EWeaponId>) {
        if (id == NONE) continue;
        const std::string sound = Hold(id).WeaponInfo().Shooting.ShootAudio.SoundGroup.Name();
        // Goes straight to the launcher, past the trigger, so modes of fire play no part and one
        // launch must give one sound.
        gun->Launcher().Launch(Ahead(0), {});
        EXPECT_EQ(Plays(sound), 1) << name;
    }
}

using GunContentTest = EngineTest;

// The content check holds every gun to a shot sound of its own, whatever the letter case, that the library has.
TEST_F(GunContentTest, AShotSoundThatAnotherGunHasOrTheLibraryLacksIsReported) {
    // The first sound exists but belongs to another gun and is written in capitals, which must not
    // hide the match. The second is in no library entry.
    const std::pair<const char*, const char*> cases[]{
        {"SHOT_HW_TOMMY_GUN", "HW_TOMMY_GUN fires with the shot sound \"shot_hw_tommy_gun\" of HW_MP4"},
        {"shot_hw_mp4_quiet",
         "configs/guns/hw_mp4.json: _weaponInfo.Shooting.ShootAudio.SoundGroup: there is no sound "
         "\"shot_hw_mp4_quiet\" in configs/sound_library"}};
    for (const auto& [sound, complaint] : cases) {
        Restart();
        std::string gun(Content::Read("configs/guns/hw_mp4.json"));
        // 11 is the length of "shot_hw_mp4". If the config no longer holds that text, find returns
        // npos and replace throws, so the case cannot pass unedited.
        gun.replace(gun.find("shot_hw_mp4"), 11, sound);
        Content::Define("configs/guns/hw_mp4.json", gun);
        EXPECT_THAT(Content::Check(), testing::Contains(testing::HasSubstr(complaint)));
    }
}

TEST_F(ShootingTest, AutomaticFireStartsOnThePressAndDoesNotResumeAfterTheReload) {
    Hold(MP5).StartShooting();
    EXPECT_EQ(shots, 1);
    // The trigger stays down for the whole 8 seconds, enough to empty the magazine and fill it
    // again. More shots than one magazine would mean that fire went on after the reload.
    RunSeconds(8);
    EXPECT_EQ(shots, gun->Clip().MagazineSize());
    EXPECT_EQ(gun->Clip().CurrentAmmoCount(), shots);
}

TEST_F(ShootingTest, ReleasingDuringTheLastRoundStillReloads) {
    Hold(MP5).StartShooting();
    ASSERT_TRUE(RunUntil([&] { return gun->Clip().IsEmpty(); }));
    // The release comes before another frame runs, and it must not cancel the reload that the
    // empty clip calls for.
    gun->EndShooting(false);
    EXPECT_TRUE(gun->Clip().IsReloading());
}

TEST_F(ShootingTest, ABurstFiresOnAReleaseThatIsNeitherUrgentNorDuringAnother) {
    Hold(F1).StartShooting();
    RunSeconds(0.5f);
    // The argument true marks the release as urgent, which lets the trigger go without a shot.
    gun->EndShooting(true);
    EXPECT_EQ(shots, 0);
    PullTrigger();
    EXPECT_EQ(shots, 1);
    // This pull falls within the burst that the one before began. The total must stay at that
    // burst's 3 shots.
    PullTrigger(0.05f);
    RunSeconds(1);
    EXPECT_EQ(shots, 3);
}

TEST_F(ShootingTest, ShotsAreOneFireWaitAndAtMostTwoFramesApartAtAnyFrameRate) {
    for (const float frame : {1 / 30.0f, 1 / 120.0f}) {
        Hold(M1911).StartShooting();
        const float start = Time::Now();
        for (int count = 0; count < 1000 && shots < 9; ++count) RunFrames(1, frame);
        // Nine shots have eight waits between them, so the time is divided by 8. What exceeds the
        // fire duration is the cost of frames: at 30 frames a second up to 2 / 30, about 0.067
        // seconds, is allowed, and at 120 about 0.017.
        const float excess = (Time::Now() - start) / 8 - gun->WeaponInfo().Shooting.FireDuration;
        EXPECT_GE(excess, 0);
        EXPECT_LE(excess, 2 * frame);
        gun->EndShooting(false);
    }
}

TEST_F(ShootingTest, AnAutoShootingGunFiresOnlyAtATargetThatNoWallHides) {
    Hold(HW_RIFLE_AUTO_05).StartShooting();
    RunSeconds(0.5f);
    RangeTarget& wall = PutTarget(1.5f, "Surfaces");
    RangeTarget& target = PutTarget(2);
    // Stands nearest of the three, but a dead enemy neither draws fire nor, once the wall is gone,
    // shields the target behind it.
    PutTarget(1, "DeadEnemy");
    RunSeconds(0.5f);
    EXPECT_EQ(shots, 0);

    wall.GetObject().Destroy();
    RunSeconds(0.5f);
    EXPECT_GE(shots, 3);
    target.GetObject().Destroy();
    // Fire may go on briefly after the target is gone, so the count is taken only after this
    // pause.
    RunSeconds(0.6f);
    const int fired = shots;
    RunSeconds(1);
    EXPECT_EQ(shots, fired);
}

TEST_F(ShootingTest, AShotCutsAProgressiveReloadShortAndKeepsItsRounds) {
    WeaponClip& clip = Hold(R870).Clip();
    for (int shot = 0; shot < 4; ++shot) {
        PullTrigger();
        RunSeconds(1);
    }
    clip.ReloadingEnded.Add(this, [] { FAIL(); });
    gun->Reload();
    // Four shots left the magazine 4 short, so 2 short means that two rounds have gone in and two
    // are still to come.
    ASSERT_TRUE(RunUntil([&] { return clip.CurrentAmmoCount() == clip.MagazineSize() - 2; }));
    PullTrigger();
    RunSeconds(4);
    // The two rounds loaded are kept and one is fired, which leaves 3 missing. The 4 seconds
    // before show that the reload does not pick up again.
    EXPECT_EQ(clip.CurrentAmmoCount(), clip.MagazineSize() - 3);
}

TEST_F(ShootingTest, ABulletWeakensInWhatItPassesAndStopsWhereItsStaminaEnds) {
    Hold(AKM);
    RangeTarget &first = PutTarget(1), &second = PutTarget(1.5f), &third = PutTarget(2);
    // The first target takes 0.4 of the bullet's damage, so a hit of 10 there would arrive as 6 at
    // the second. The second keeps its default and stops the bullet.
    first.blockDamage = 0.4f;
    PullTrigger();
    RunSeconds(0.2f);
    ASSERT_THAT(second.hits, SizeIs(1));
    EXPECT_FLOAT_EQ(second.hits[0], first.hits.at(0) * 0.6f);
    EXPECT_THAT(third.hits, IsEmpty());
}

TEST_F(ShootingTest, AnArrowSticksInItsTargetFollowsItAndGoesWithIt) {
    Hold(RECURVEBOW);
    RangeTarget& target = PutTarget(2.5f);
    PullTrigger();
    RunSeconds(0.3f);
    const Ref<Projectile> arrow = Scenes::FindComponent<Projectile>();
    ASSERT_TRUE(arrow && !arrow->IsFlying());
    // Moves the target a whole unit, far more than the 0.2 allowed below, so an arrow left behind
    // would be noticed.
    target.GetTransform().SetPosition(target.GetTransform().Position() + Math::Up);
    RunFrames();
    EXPECT_LT(Math::Distance(arrow->GetTransform().Position(), target.GetTransform().Position()), 0.2f);
    target.GetObject().SetActive(false);
    RunFrames();
    EXPECT_FALSE(Scenes::FindComponent<Projectile>());
}

TEST_F(ShootingTest, AnUpgradeReachesTheNextWeaponAndNotTheHeldOne) {
    const int size = Hold(MP5).Clip().MagazineSize();
    GunUpgradesController& upgrades = Resolve<GunsUpgradesController>().GetUpgradeController(MP5);
    // Buys up to the last step at once, by its index.
    ASSERT_TRUE(upgrades.TryUpgrade(upgrades.UpgradesCount() - 1, "currency_soft", "test"));
    EXPECT_EQ(gun->Clip().MagazineSize(), size);
    // Holding the same gun again creates a new weapon, and that one reads the upgraded config.
    EXPECT_GT(Hold(MP5).Clip().MagazineSize(), size);
}

TEST_F(ShootingTest, TheGunReturnsToTheCameraAfterRecoilAndGunChanges) {
    for (const EWeaponId id : {R870, AKM, REVOLVER}) {
        Hold(id);
        // 0.3 seconds is meant to leave the recoil unfinished at the change of guns, so an offset
        // carried over from one to the next would add up.
        PullTrigger(0.3f);
    }
    RunSeconds(2);
    EXPECT_LT(Math::Distance(gun->Position(), Ahead(0)), 0.01f);
}

TEST_F(ShootingTest, AnArrowStaysInALivingZombie) {
    Hold(RECURVEBOW);
    OfActor<CameraMove>().MoveCamera(8, 0);
    RunFrames();
    const enemies::Zombie& zombie = PutZombie("zombie_fat", 4);
    const float health = zombie.CurrentHealth();
    PullTrigger();
    RunSeconds(1);
    EXPECT_LT(zombie.CurrentHealth(), health);
    const Ref<Projectile> arrow = Scenes::FindComponent<Projectile>();
    ASSERT_TRUE(arrow && !arrow->IsFlying());
    const Vector3 offset = arrow->GetTransform().Position() - zombie.Position();
    // Height is left out, since the arrow may stick anywhere along the body.
    EXPECT_LT(Math::Length({offset.x, 0, offset.z}), 1);
}

TEST_F(ShootingTest, TheAimClimbsWithAShotAndComesBackOnlyOnceTheTriggerIsFree) {
    const CameraMove& look = OfActor<CameraMove>();
    Hold(DUOBLE_BARREL_SHOTGUN);
    const float level = look.LookAngles().x;
    PullTrigger();
    RunSeconds(0.22f);
    // The angle x falls as the aim rises, so the climb is the level minus the angle now.
    const float climb = level - look.LookAngles().x;
    EXPECT_GT(climb, 0.5f);
    RunSeconds(1);
    EXPECT_LT(level - look.LookAngles().x, climb * 0.7f);

    const float before = look.LookAngles().x;
    PullTrigger();
    // Presses again at once and holds, so the aim must keep its climb for the whole second. It is
    // measured from the angle just before this shot, as the first climb may not be fully undone.
    gun->StartShooting();
    RunSeconds(1);
    EXPECT_NEAR(before - look.LookAngles().x, climb, 0.1f);
}

} // namespace
} // namespace player
