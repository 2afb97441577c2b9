/*
 * Plays through firearms, melee, swapping, skins and fire with the player of the shared range
 * fixture. Uses and reloads take game time, so each step waits a set time or runs until a
 * condition holds before the ammunition is compared. An AmmoInfo pair reads as rounds in the
 * magazine, then rounds in reserve. The waits are part of the scenarios, because some of them
 * deliberately interrupt an action.
 */
#include "engine/physics/rigidbody.h"
#include "framework/effects/light_effect.h"
#include "framework/equipment/equipment_handler.h"
#include "framework/firearms/gun.h"
#include "framework/firearms/projectile_weapon.h"
#include "framework/interaction/item_pickup.h"
#include "framework/world/fire.h"
#include "range_test.h"

namespace framework {

TEST_F(RangeTest, ShootsABarrelWhoseBlastBreaksACrateOfLoot) {
    const Ref<GameObject> barrel = Place("barrel", {0, 0, 6});
    const Ref<GameObject> crate = Place("crate", {2, 0, 6});
    for (int shot = 0; shot < 2; ++shot) {
        // Holds before both shots, so one hit alone must not blow up the barrel.
        EXPECT_TRUE(barrel);
        // Aimed anew for each shot, because firing kicks the camera.
        LookAt({0, 0.4f, 6});
        UseAndWait();
    }
    EXPECT_FALSE(barrel || crate);
    EXPECT_TRUE(Scenes::FindComponent<ItemPickup>());
    // Two shots leave 6 of the 8 rounds, and the reserve is untouched.
    EXPECT_EQ(Held<Gun>().CurrentAmmoInfo.Get(), (AmmoInfo{6, 20}));
}

TEST_F(RangeTest, BurstsThenEmptiesTheMagazineInOneUseAndReloads) {
    Gun& pistol = Held<Gun>();
    ASSERT_TRUE(player->ChangeUseMode.Try());
    RunSeconds(0.4f);
    UseAndWait(1);
    // One use fired a burst of three: 8 - 3 = 5.
    EXPECT_EQ(pistol.CurrentAmmoInfo.Get().CurrentInMagazine, 5);

    ASSERT_TRUE(player->ChangeUseMode.Try());
    ASSERT_TRUE(RunUntil([&] {
        // Keeps the trigger held until the magazine is empty; the five remaining rounds then count
        // as one continuous use.
        player->UseItem.Try(true, 0);
        return !pistol.CanBeUsed();
    }));
    EXPECT_EQ(pistol.EHandler().ContinuouslyUsedTimes(), 5);
    const float climbed = player->GetCamera()->LookAngles().x;
    // Looking up is negative, so recoil pushes the angle below zero.
    EXPECT_LT(climbed, -1);
    RunSeconds(1);
    EXPECT_GT(player->GetCamera()->LookAngles().x, climbed) << "recoil control brings the aim back";

    // No reload is asked for: pressing use on the empty gun starts it. Eight rounds move over,
    // which leaves 20 - 8 = 12.
    UseAndWait(1.2f);
    EXPECT_EQ(pistol.CurrentAmmoInfo.Get(), (AmmoInfo{8, 12}));
}

TEST_F(RangeTest, AReserveThatGoesDuringAReloadLoadsNothing) {
    Gun& pistol = Held<Gun>();
    UseAndWait();
    const AmmoInfo before = pistol.CurrentAmmoInfo.Get();
    ASSERT_TRUE(player->Reload.TryStart());
    RunSeconds(0.2f);
    // The reserve is emptied while the reload is under way. The reload must still end, with the
    // magazine as it was and nothing loaded from thin air.
    player->GetInventory()->RemoveItemsWithName("Ammo", before.CurrentInStorage, ItemContainerFlags::Storage);
    ASSERT_TRUE(RunUntil([this] { return !player->Reload.Active(); }));
    EXPECT_EQ(pistol.CurrentAmmoInfo.Get(), (AmmoInfo{before.CurrentInMagazine, 0}));
}

TEST_F(RangeTest, LoadsAShotgunShellByShellUntilItIsFired) {
    Gun& shotgun = Draw<Gun>("Shotgun");
    ASSERT_TRUE(player->Reload.TryStart());
    RunSeconds(0.9f);
    EXPECT_EQ(shotgun.CurrentAmmoInfo.Get(), (AmmoInfo{2, 19}));
    // Firing breaks off the reload and spends one of the two shells. The next reload runs to its
    // end and moves three: 1 + 3 = 4 and 19 - 3 = 16.
    UseAndWait();
    ASSERT_TRUE(player->Reload.TryStart());
    ASSERT_TRUE(RunUntil([this] { return !player->Reload.Active(); }));
    EXPECT_EQ(shotgun.CurrentAmmoInfo.Get(), (AmmoInfo{4, 16}));
}

TEST_F(RangeTest, ALauncherFiresItsOneRoundAndLoadsAnotherFromThePouch) {
    ProjectileWeapon& launcher = Draw<ProjectileWeapon>("Launcher");
    EXPECT_TRUE(dynamic_cast<const LauncherInfo*>(&launcher.EInfo()));
    EXPECT_EQ(launcher.CurrentAmmoInfo.Get(), (AmmoInfo{1, 20}));
    UseAndWait();
    // The single round is spent without touching the reserve, so the launcher is unusable until a
    // reload takes one of the 20.
    EXPECT_EQ(launcher.CurrentAmmoInfo.Get(), (AmmoInfo{0, 20}));
    EXPECT_FALSE(launcher.CanBeUsed());
    ASSERT_TRUE(player->Reload.TryStart());
    ASSERT_TRUE(RunUntil([this] { return !player->Reload.Active(); }));
    EXPECT_EQ(launcher.CurrentAmmoInfo.Get(), (AmmoInfo{1, 19}));
}

TEST_F(RangeTest, SwingsAKnifeAndThenBareHands) {
    const Ref<GameObject> crate = Place("crate", {0, 1.2f, 1.2f});
    // The crate has to survive the knife's swing too, since it is still expected to stand after
    // the knife is gone.
    Draw<EquipmentItem>("Knife");
    UseAndWait();
    EXPECT_EQ(player->Stamina.Get(), 90);
    ASSERT_TRUE(player->DestroyEquippedItem.Try());
    RunSeconds(1);
    UseAndWait();
    EXPECT_TRUE(crate) << "the first press only raises the hands";
    UseAndWait();
    EXPECT_FALSE(crate);
}

TEST_F(RangeTest, EquipsOnlyWhatHasEquipmentAndSwapsInPlace) {
    // The trinket has no equipment, so drawing it leaves the pistol in hand.
    EXPECT_EQ(Draw<EquipmentItem>("Trinket").Name(), "Pistol");
    // The flashlight takes over the pistol's own slot, the first of the holster.
    ASSERT_TRUE(player->SwapItem.Try(Item::Create("Flashlight")));
    RunSeconds(0.6f);
    EXPECT_EQ(Container("Holster")[0].GetItem()->Name(), "Flashlight");
    // Waits only 0.1 seconds, so the second press comes too soon to count. If it did, the light
    // would be off again.
    UseAndWait(0.1f);
    UseAndWait();
    EXPECT_TRUE(Held<EquipmentItem>().GetComponent<LightEffect>()->IsPlaying()) << "two quick presses switch once";
}

TEST_F(RangeTest, TheGunWearsTheSkinThatItsItemNames) {
    // Skins are compared by address, which works because loading the same path gives the same
    // material.
    const auto skin = [](std::string_view name) {
        return &Assets::Load<Material>(fmt::format("materials/framework/skin_{}", name));
    };
    EquipmentItem& pistol = Held<EquipmentItem>();
    const MeshRenderer& model = *pistol.GetTransform().Find("Gun")->GetObject().GetComponent<MeshRenderer>();
    EXPECT_EQ(model.SharedMaterial(), skin("c")) << "7.9 is past the last of three skins";
    EXPECT_EQ(model.SharedMesh(), &Assets::Load<Mesh>("models/guns/m1911.glb#Magazine"));
    for (const std::string_view name : {"a", "b", "c"}) EXPECT_EQ(skin(name)->GetFloat("_FOV"), 45) << name;

    ItemProperty& skinId = *player->EquippedItem.Get()->GetProperty("Skin ID");
    // -3 is held to the first skin, and 1.9 drops its fraction to give index 1, the second.
    for (const auto& [value, shown] : {std::pair{-3.0f, "a"}, {1.9f, "b"}}) {
        skinId.SetFloat(value);
        pistol.EModel().UpdateSkinIDProperty(player->EquippedItem.Get().get());
        EXPECT_EQ(model.SharedMaterial(), skin(shown)) << value;
    }
    // Moves the model from b to c, but the item's property is a float and keeps its 1.9.
    pistol.EModel().UpdateSkin();
    EXPECT_EQ(model.SharedMaterial(), skin("c"));
    EXPECT_EQ(skinId.Float(), 1.9f) << "only an integer property learns the skin";
}

TEST_F(RangeTest, FireOutlivesWhatItBurns) {
    GameObject& crate = Place("crate", {5, 0, 5});
    crate.AddComponent<Rigidbody>();
    // The plain reference is of no use once the crate has burned; the Ref can still be tested.
    const Ref<GameObject> burning = crate;
    Spawn(R"({"position": [5, 0.2, 6], "SphereCollider": {"_radius": 2, "_isTrigger": true},
              "Fire": {"m_LayerMask": ["Props"]}})")
        .GetComponent<Fire>()
        ->ActivateDamage(player);
    RunSeconds(2);
    EXPECT_FALSE(burning);
}

} // namespace framework
