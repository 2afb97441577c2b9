/*
 * Plays the framework's player through its activities, tries and fed input, and checks the outcome
 * by its values, its inventory and its interface. The fixture has loaded the range and drawn the
 * pistol before a test begins. A test then starts something with TryStart or Try, whose result
 * tells whether the player accepted it, and lets simulated time pass before it reads what came of
 * it. State carries over from step to step within a test, so keys stay down, stamina drains and
 * wounds remain until something changes them.
 */
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/ui/text/text.h"
#include "framework/firearms/gun.h"
#include "framework/gadgets/healing_item.h"
#include "framework/interface/ui_item_container_interface.h"
#include "framework/interface/ui_message_displayer.h"
#include "range_test.h"

namespace framework {

TEST_F(RangeTest, WalksRunsJumpsCrouchesAndLiesProne) {
    // Waits until the speed no longer changes. The wait is also part of the scenario: whatever is
    // active goes on for another 1.5 seconds with each call.
    const auto settledSpeed = [this] {
        RunSeconds(1.5f);
        return player->Velocity.Get().z;
    };
    const auto eyeHeight = [this] { return player->GetCamera()->GetTransform().Position().y; };
    Input::FeedKey(EKeyCode::W, true);
    EXPECT_NEAR(settledSpeed(), 2.5f, 0.05f);
    EXPECT_TRUE(player->Walk.Active());
    ASSERT_TRUE(player->Run.TryStart());
    EXPECT_NEAR(settledSpeed(), 4.5f, 0.05f);
    // The run has lasted just the 1.5 seconds inside settledSpeed, so another wait there changes
    // this number.
    EXPECT_NEAR(player->Stamina.Get(), 82, 0.5f);

    ASSERT_TRUE(player->Jump.TryStart());
    // The top of the jump: with a gravity of 20, a rise of one metre takes sqrt(2 * 1 / 20), about
    // 0.32 seconds.
    RunSeconds(0.32f);
    EXPECT_NEAR(Position().y, 1, 0.1f);
    ASSERT_TRUE(RunUntil([this] { return !player->Jump.Active(); }));
    EXPECT_FALSE(player->Jump.TryStart()) << "too soon after landing";

    ASSERT_TRUE(player->Crouch.TryStart());
    EXPECT_NEAR(settledSpeed(), 1.5f, 0.05f);
    EXPECT_NEAR(eyeHeight(), 0.9f, 0.02f);
    ASSERT_TRUE(player->Prone.TryStart());
    EXPECT_NEAR(settledSpeed(), 0.75f, 0.05f);
    EXPECT_FALSE(player->Crouch.Active());
    EXPECT_FALSE(player->Jump.TryStart()) << "it only stands the player up";
    // W is still down, and the refused jump has ended the prone stance, so the eyes are back at
    // standing height after a second.
    RunSeconds(1);
    EXPECT_NEAR(eyeHeight(), 1.6f, 0.02f);
}

TEST_F(RangeTest, CannotStandUpUnderALowCeiling) {
    ASSERT_TRUE(player->Crouch.TryStart());
    // Comes after the crouch, so that it hangs over a lowered player. Its centre at 1.9 leaves no
    // room for a standing one, whose eyes are at 1.6.
    Spawn(R"({"layer": "Surfaces", "position": [0, 1.9, 0], "BoxCollider": {}})");
    RunSeconds(1);
    EXPECT_FALSE(player->Crouch.TryStop());
}

TEST_F(RangeTest, WalksOffALedgeFromRestAndOnlyAHardLandingHurts) {
    // The collider is shifted down by half its height, so the top of the ledge is at y 10, and it
    // reaches two metres to each side.
    Spawn(
        R"({"layer": "Ground", "position": [0, 10, 0], "BoxCollider": {"_center": [0, -0.5, 0], "_size": [4, 1, 4]}})");
    player->GetTransform().SetPosition({0, 10.05f, 0});
    RunSeconds(0.5f);
    std::vector<float> landings;
    // Added after the half second in which the player settles on the ledge, so that small drop is
    // not among the landings.
    player->FallImpact.AddListener(this, [&](float speed) { landings.push_back(speed); });

    ASSERT_TRUE(player->Jump.TryStart());
    ASSERT_TRUE(RunUntil([this] { return !player->Jump.Active(); }));
    ASSERT_EQ(landings.size(), 1u);
    // The jump comes down one metre to where it began: v * v = 2 * 20 * 1.
    EXPECT_NEAR(landings[0], std::sqrt(40.0f), 0.5f);
    EXPECT_EQ(player->Health.Get(), 100) << "below the least speed that hurts";

    Input::FeedKey(EKeyCode::W, true);
    // The key is let go as soon as the ground is lost, and the fall then runs its course.
    ASSERT_TRUE(RunUntil([this] { return !player->IsGrounded.Get(); }));
    Input::FeedKey(EKeyCode::W, false);
    ASSERT_TRUE(RunUntil([this] { return player->IsGrounded.Get(); }));
    ASSERT_EQ(landings.size(), 2u);
    // The ten metres of the ledge from rest, less the push that keeps a walker on the ground and the rounded foot.
    EXPECT_GT(landings[1], std::sqrt(2 * 20 * 7.5f));
    // The full ten metres give a speed of 20, and one frame of gravity may add 20 / 60. The lower
    // bound, about 17.3, stands for a fall of 7.5 metres.
    EXPECT_LT(landings[1], std::sqrt(2 * 20 * 10.0f) + 20 / 60.0f);
    const float genericResistance = 0.1f;
    // A landing at 30 costs all 100 points before resistance. At 18 it costs 60, of which a tenth
    // is held back, so 46 remain.
    EXPECT_NEAR(player->Health.Get(), 100 - 100 * landings[1] / 30 * (1 - genericResistance), 0.01f);
}

TEST_F(RangeTest, SlidesDownOnlyASlopeSteeperThanItsThreshold) {
    for (const auto& [degrees, slides] : {std::pair{20, false}, {40, true}}) {
        GameObject& slope = Spawn(fmt::format(R"({{"layer": "Ground", "position": [30, 5, 0], "rotation": [{}, 0, 0],
            "BoxCollider": {{"_size": [10, 1, 30]}}}})",
                                              degrees));
        // The surface is at most 0.5 / cos(40°), about 0.65, above the slope's centre, so the
        // player falls less than a metre and has landed when the half second is over. Only then is
        // the start taken.
        player->GetTransform().SetPosition({30, 6.5f, 0});
        RunSeconds(0.5f);
        ASSERT_TRUE(player->IsGrounded.Get());
        const Vector3 start = Position();
        RunSeconds(1);
        EXPECT_EQ(Math::Distance(Position(), start) > 1, slides) << degrees << " degrees";
        EXPECT_EQ(Position().y < start.y - 0.5f, slides) << degrees << " degrees";
        // The next slope stands in the same place, so this one has to be gone first.
        slope.Destroy();
        RunFrames();
    }
}

TEST_F(RangeTest, LooksNoFurtherThanItsLimitsAndWidensTheViewOnlyForTheStanceItIsIn) {
    PlayerCamera& camera = *player->GetCamera();
    // Holds the input long enough to run into the limit, then releases it and lets the camera come
    // to rest. The angle is not reset, so the second call starts from the limit that the first one
    // reached.
    const auto pitchAfter = [&](Vector2 input) {
        player->LookInput.Set(input);
        RunSeconds(0.5f);
        player->LookInput.Set({});
        RunSeconds(0.2f);
        return camera.LookAngles().x;
    };
    EXPECT_EQ(pitchAfter({0, -50}), 90);
    EXPECT_EQ(pitchAfter({0, 50}), -60);

    // The states give the width of the picture, the camera its height.
    const auto fieldOfView = [this, &camera](float horizontal) {
        RunSeconds(2.5f);
        // Height over width, as the fixture's screen is 540 by 960. A horizontal 90 becomes 2 *
        // atan(1 * 1.78), about 121 degrees.
        const float tall = 960.0f / 540.0f;
        EXPECT_NEAR(camera.WorldCamera()->FieldOfView(),
                    2 * std::atan(std::tan(horizontal / 2 * Math::Deg2Rad) * tall) * Math::Rad2Deg, 0.01f)
            << horizontal;
    };
    fieldOfView(45);
    Input::FeedKey(EKeyCode::W, true);
    RunSeconds(0.5f);
    ASSERT_TRUE(player->Run.TryStart());
    fieldOfView(90);
    player->Aim.ForceStart();
    fieldOfView(30);
    player->Aim.ForceStop();
    // The run outlasts the aim, yet the view goes back to 45 and not to the 90 that the start of
    // the run gave it.
    ASSERT_TRUE(player->Run.Active());
    fieldOfView(45);
}

TEST_F(RangeTest, PicksThingsUpAndMovesThemBetweenSlots) {
    const Ref<GameObject> knife = Place("pickup", {0.3f, 1.4f, 1.2f});
    RunSeconds(0.1f);
    // Down and up with no frame between them, so the press alone has to be enough.
    for (const bool isHeld : {true, false}) player->Interact.Set(isHeld);
    RunSeconds(0.6f);
    // A Ref turns false once its object is destroyed, which is how the tests see that a pickup was
    // taken.
    EXPECT_FALSE(knife);
    EXPECT_FALSE(player->RaycastInfo.Get());
    EXPECT_EQ(HeldName(), "Knife");

    // Lies at the player's feet and is taken without Interact, unlike the knife.
    Place("ammo_pickup", {0, 0.5f, 0.3f});
    RunSeconds(0.2f);
    EXPECT_EQ(Count("Ammo"), 25);
    const auto lines = UI_MessageDisplayer::Instance()->GetComponentsInChildren<Text>();
    // The knife's line is still there, and the newer one comes after it.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1]->GetText(), "PICKED UP <COLOR=#F99921>AMMO</COLOR> X 5");

    ItemContainer& holster = Container("Holster");
    const auto& views = Scenes::FindComponent<UI_ItemContainerInterface>()->SlotInterfaces();
    EXPECT_FALSE(Container("Pouch").AddOrSwap(holster, holster[1]));
    // Within one container the item moves on to a free slot: the pistol is in 0, so the knife goes
    // from 1 to 2, and the views follow without a frame.
    ASSERT_TRUE(holster.AddOrSwap(holster, holster[1]));
    EXPECT_FALSE(views[1]->HasItem());
    EXPECT_EQ(views[2]->GetItem()->Name(), "Knife");
}

TEST_F(RangeTest, LooksAtThePickupNearestTheLineOfSightAndSaysWhenThereIsNoRoomForIt) {
    const Vector3 eye = player->GetCamera()->WorldCamera()->GetTransform().Position();
    // A point at that distance from the eye, turned to the side by the given degrees. At 1.5
    // metres, 10 degrees are 0.26 metres off the line of sight and 25 degrees 0.63.
    const auto along = [eye](float degrees, float distance) {
        return eye + Math::Euler(0, degrees, 0) * Math::Forward * distance;
    };
    const Ref<GameObject> nearer = Place("pickup", along(10, 1.5f));
    const Ref<GameObject> wider = Place("pickup", along(25, 1.5f));
    const auto lookedAt = [this]() -> GameObject* {
        RunSeconds(0.1f);
        const auto& info = player->RaycastInfo.Get();
        return info ? &info->Collider->GetObject() : nullptr;
    };
    EXPECT_EQ(lookedAt(), nearer.Get());
    // Stands on the line to the nearer pickup and is turned to face it. At 0.8 metres the line to
    // the wider one passes about 0.2 metres beside it, well clear of its half width of 0.05.
    Spawn(fmt::format(R"({{"layer": "Surfaces", "position": [{}, {}, {}], "rotation": [0, 10, 0],
        "BoxCollider": {{"_size": [0.1, 0.3, 0.05]}}}})",
                      along(10, 0.8f).x, along(10, 0.8f).y, along(10, 0.8f).z));
    EXPECT_EQ(lookedAt(), wider.Get()) << "the nearer one is behind a wall";

    // With the pistol, these two fill the three slots.
    for (const char* item : {"Flashlight", "Compass"}) Container("Holster").AddItem(item, 1);
    RunSeconds(0.6f);
    for (const bool isHeld : {true, false}) player->Interact.Set(isHeld);
    RunFrames();
    EXPECT_TRUE(wider) << "the holster is full";
    const auto lines = [] { return UI_MessageDisplayer::Instance()->GetComponentsInChildren<Text>(); };
    ASSERT_EQ(lines().size(), 1u);
    EXPECT_EQ(lines()[0]->GetText(), "<COLOR=#FF0000>INVENTORY FULL</COLOR>");
    RunSeconds(5);
    EXPECT_EQ(lines().size(), 1u) << "it waits three seconds and then fades";
    RunSeconds(1);
    EXPECT_TRUE(lines().empty());
}

TEST_F(RangeTest, HealsOnceAndGoesBackToTheWeapon) {
    EXPECT_FALSE(player->Healing.TryStart()) << "at full health";
    // A tenth is held back, so 90 of the 100 points go and 10 remain.
    player->ChangeHealth.Try({.Delta = -100, .DamageType = DamageType::Bullet});
    EXPECT_NEAR(player->Health.Get(), 10, 0.01f);
    // The heal itself starts the use animation again, after the equip has been announced.
    HealingItem& bandage = *player->GetComponentInChildren<HealingItem>(EInactive::Include);
    bandage.Events().OnEquipped.Add(this, [&](bool equipped) {
        if (equipped) bandage.GetAnimator()->ResetTrigger("Use");
    });
    ASSERT_TRUE(player->Healing.TryStart());
    RunSeconds(0.5f);
    EXPECT_TRUE(bandage.GetAnimator()->GetBool("Use"));
    // A new item in the holster is otherwise drawn at once; here the heal must keep the hands and
    // give them back to the pistol.
    Container("Holster").AddItem("Knife", 1);
    RunSeconds(1.5f);
    EXPECT_FALSE(player->Healing.Active());
    // Leaves room for a heal of 40 to 50 points on top of the 10.
    EXPECT_NEAR(player->Health.Get(), 55, 5.01f);
    EXPECT_EQ(Count("Bandage"), 1);
    EXPECT_EQ(HeldName(), "Pistol");
}

TEST_F(RangeTest, NeitherASwapNorADestroyTakesTheBandageOutOfAHeal) {
    player->ChangeHealth.Try({.Delta = -50, .DamageType = DamageType::Bullet});
    ASSERT_TRUE(player->Healing.TryStart());
    // Lets the heal get under way, so that both tries below meet it in the middle.
    RunSeconds(0.3f);
    EXPECT_FALSE(player->SwapItem.Try(Item::Create("Flashlight")));
    EXPECT_FALSE(player->DestroyEquippedItem.Try());
    RunSeconds(1.5f);
    EXPECT_FALSE(player->Healing.Active());
    EXPECT_EQ(Count("Bandage"), 1) << "the heal uses up one bandage, and only that one";
    EXPECT_EQ(HeldName(), "Pistol");
}

TEST_F(RangeTest, RespawnsArmedAfterDyingInAReloadOrAHeal) {
    for (Activity<>* interrupted : {&player->Reload, &player->Healing}) {
        // Each round prepares for both activities: the shot leaves the magazine something to
        // reload, and the wound below gives the heal a reason to start, as it is refused at full
        // health.
        UseAndWait();
        player->ChangeHealth.Try({.Delta = -20});
        ASSERT_TRUE(interrupted->TryStart());
        RunSeconds(0.4f);
        player->ChangeHealth.Try({.Delta = -1000});
        RunSeconds(1.5f);
        EXPECT_FALSE(interrupted->Active());
        // Each try runs only if the one before it was refused, so a pass means that a dead player
        // was refused all three.
        EXPECT_FALSE(player->Reload.TryStart() || player->ChangeUseMode.Try() || player->UseItem.Try(false, 0));
        EXPECT_LT(player->GetCamera()->GetTransform().Position().y, 0.5f);

        RunSeconds(1.5f);
        EXPECT_EQ(player->Health.Get(), 100);
        EXPECT_NEAR(Position().x, -20, 0.01f);
        EXPECT_EQ(HeldName(), "Pistol");
        // An item left over from the interrupted activity would make it two.
        EXPECT_EQ(player->GetComponentsInChildren<EquipmentItem>().size(), 1u);
    }
    EXPECT_EQ(Count("Bandage"), 2);
}

TEST_F(RangeTest, AReloadCutShortByDeathLeavesTheNextOneWhole) {
    Gun& shotgun = Draw<Gun>("Shotgun");
    // Keeps the shotgun's item past the death, which empties the hands, so that the same one can
    // be equipped again.
    const std::shared_ptr<Item> item = player->EquippedItem.Get();
    bool respawned = false;
    player->Respawn.AddListener(this, [&] { respawned = true; });
    UseAndWait();
    ASSERT_TRUE(player->Reload.TryStart());
    RunSeconds(0.3f);
    player->ChangeHealth.Try({.Delta = -1000});
    ASSERT_TRUE(RunUntil([&] { return respawned; }));
    // Gives the respawned player time to draw the pistol before the shotgun takes its place.
    RunSeconds(0.6f);
    ASSERT_TRUE(player->EquipItem.Try(item, false));
    RunSeconds(0.6f);
    const int loaded = shotgun.CurrentAmmoInfo.Get().CurrentInMagazine;
    ASSERT_TRUE(player->Reload.TryStart());
    // Shorter than the 0.3 seconds that the first reload had. Progress kept from that one could
    // load a shell within this time.
    RunSeconds(0.15f);
    EXPECT_EQ(shotgun.CurrentAmmoInfo.Get().CurrentInMagazine, loaded) << "its first shell comes after its start";
}

TEST_F(RangeTest, TakesTheWeaponAtOnceWhenNothingIsHeld) {
    bool respawned = false;
    player->Respawn.AddListener(this, [&] { respawned = true; });
    player->ChangeHealth.Try({.Delta = -1000});
    ASSERT_TRUE(RunUntil([&] { return respawned; }));
    // Read right after the respawn is announced, before the frames in which the weapon is taken
    // up.
    EXPECT_TRUE(player->GetComponentsInChildren<EquipmentItem>().empty()) << "the hands are empty after death";
    RunFrames(3);
    EXPECT_EQ(player->GetComponentsInChildren<EquipmentItem>().size(), 1u) << "no unequip to wait for";
}

} // namespace framework
