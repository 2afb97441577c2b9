/*
 * Shoots zombies part by part and checks what they lose, how they look afterwards and whether a
 * reused one is as good as new. Stand places a zombie and Shoot or Plan deals damage to a named
 * part. The tests then read health, renderers, materials and animator states. Many waits follow
 * one timetable: a dead body or a loose part lies for about three seconds, fades, and is gone a
 * little after four. ExpectWhole gathers the marks that a death can leave, for the test that sends
 * the same zombie through one death after another.
 */
#include "arena_test.h"

#include "enemies/armor/armor.h"
#include "enemies/armor/armor_static.h"
#include "enemies/parts/zombie_separated_part.h"
#include "enemies/spawning/zombie_config.h"
#include "enemies/spawning/zombie_factory.h"
#include "engine/animation/animator.h"
#include "engine/physics/character_joint.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/paintable_surface.h"
#include "engine/render/skinned_mesh_renderer.h"

using namespace enemies;

namespace {

class ZombiePartsTest : public ArenaTest {
protected:
    void SetUp() override { Enter(); }

    // Reads the material the body is drawn with at the moment. Asked of two zombies of one kind,
    // it shows whether a change to one has leaked into the other.
    static float Look(const Zombie& zombie, PropertyId property) {
        return zombie.FullBodyMeshRenderer()->SharedMaterial()->GetFloat(property);
    }

    // Fits a freshly placed "armored" zombie that has had time to settle into Idle, since it
    // counts two pieces of armour and looks for that state.
    static void ExpectWhole(const Zombie& zombie) {
        EXPECT_TRUE(zombie.IsAlive() && zombie.CanWalk());
        EXPECT_TRUE(zombie.FullBodyMeshRenderer()->IsEnabled());
        EXPECT_TRUE(zombie.Root().Find("Eyes")->GetObject().IsActiveInHierarchy());
        EXPECT_EQ(Look(zombie, "_Opacity"), 1);
        EXPECT_EQ(Look(zombie, "_Grayscale"), 0);
        EXPECT_TRUE(zombie.GetComponentInChildren<PaintableSurface>()->Marks().empty());
        EXPECT_TRUE(zombie.GetComponentInChildren<Animator>()->IsInState("Idle"));
        // A head between 1.25 and 1.65 above the ground means that the skeleton stands again and
        // has not kept its fallen pose.
        EXPECT_NEAR(PartOf(zombie, "Head").Position().y, 1.45f, 0.2f);
        for (const auto& part : zombie.GetComponentsInChildren<ZombiePart>()) {
            EXPECT_TRUE(part->CanTakeDamage() && part->Collider()->IsEnabled()) << part->Name();
            EXPECT_EQ(part->Health(), part->MaxHealth());
            EXPECT_EQ(part->Layer(), Layers::Index("Enemy"));
        }
        const auto armors = zombie.GetComponentsInChildren<Armor>();
        EXPECT_EQ(armors.size(), 2u);
        for (const auto& armor : armors) {
            EXPECT_EQ(armor->CurrentStamina(), armor->Stamina());
            EXPECT_EQ(armor->GetComponentInChildren<Renderer>()->SharedMaterial()->GetFloat("_Opacity"), 1);
        }
    }
};

TEST_F(ZombiePartsTest, FlinchesBySideAndPartButNotTwiceAtOnce) {
    struct Case {
        const char* part;
        const char* state;
        int layer;
    };
    Zombie& zombie = Stand("police");
    Animator& animator = *zombie.GetComponentInChildren<Animator>();
    // Head and arm flinches play on layer 2, while a leg flinch takes over layer 0.
    for (const Case& each : {Case{"Head", "KnockHead", 2}, Case{"ArmL", "KnockArmLeft", 2},
                             Case{"ArmR", "KnockArmRight", 2}, Case{"KneeL", "KnockLegLeft", 0}}) {
        // Lets the previous flinch run out, since a zombie in the middle of one does not start
        // another.
        RunSeconds(1);
        Shoot(zombie, each.part, 1);
        EXPECT_TRUE(animator.IsInState(each.state, each.layer)) << each.state;
    }
    // No time has passed since the knee was hit, so the head flinch is refused.
    Shoot(zombie, "Head", 1);
    EXPECT_FALSE(animator.IsInState("KnockHead", 2));
    EXPECT_EQ(zombie.CurrentHealth(), 17);
}

// Damage arrives in fractions that do not add up exactly, and the loss of the head or a tiny
// remainder of health must still end in death.
TEST_F(ZombiePartsTest, LosingTheHeadKillsWhateverTheRounding) {
    for (const float shot : {6.1f, 6.7f, 7.3f, 9.1f, 0.7f}) {
        Zombie& zombie = Stand("police");
        // Queues shots until their sum reaches 18. At 6.1 that takes three, for 18.3, and at 0.7
        // it takes 26, for 18.2. They are all planned before a frame runs.
        for (float planned = 0; planned < 18; planned += shot) Plan(zombie, "Head", shot);
        RunFrames(3);
        EXPECT_TRUE(PartOf(zombie, "Head").IsDestroyed());
        EXPECT_TRUE(zombie.IsDead()) << shot;
    }
    Zombie& zombie = Stand("boy");
    // Falls a hundred-thousandth short of the 10 that kills a boy elsewhere in these tests, so the
    // rest has to count as nothing.
    Shoot(zombie, "Chest", 10 - 1e-5f);
    EXPECT_TRUE(zombie.IsDead());
}

TEST_F(ZombiePartsTest, AnArmComesOffInJointedPiecesThatFadeAndAreReused) {
    Zombie& zombie = Stand("police");
    // A hit on the upper arm takes the forearm along, as a second piece hanging on the first by a
    // joint.
    Shoot(zombie, "ArmL", 9);
    const Ref<ZombieSeparatedPart> arm = PartOf(zombie, "ArmL").SeparatedPart();
    const Ref<ZombieSeparatedPart> foreArm = PartOf(zombie, "ForeArmL").SeparatedPart();
    ASSERT_TRUE(arm && foreArm);
    EXPECT_EQ(foreArm->GetComponent<CharacterJoint>()->ConnectedBody(), arm->GetComponent<Rigidbody>());
    EXPECT_TRUE(zombie.IsAlive() && zombie.CanWalk());
    // The one-piece body mesh is switched off once a part is missing, although the zombie lives
    // and walks on.
    EXPECT_FALSE(zombie.FullBodyMeshRenderer()->IsEnabled());
    EXPECT_EQ(Look(zombie, "_Grayscale"), 0);

    // By now the pieces have dropped to the floor. At 4.2 seconds in all, none may be left active.
    RunSeconds(2.8f);
    EXPECT_NEAR(foreArm->GetTransform().Position().y, 0.1f, 0.15f);
    RunSeconds(1.4f);
    EXPECT_TRUE(ActiveInScene<ZombieSeparatedPart>().empty());

    Zombie& next = Stand("girl", {2, 0, 6});
    Shoot(next, "ArmL", 5);
    // A zombie of another kind gets the very same piece, so the pool is shared between kinds, and
    // the faded piece has to come back opaque.
    EXPECT_EQ(PartOf(next, "ArmL").SeparatedPart(), arm);
    EXPECT_EQ(arm->GetComponentInChildren<Renderer>()->SharedMaterial()->GetFloat("_Opacity"), 1);
}

TEST_F(ZombiePartsTest, ArmourSwallowsHitsUntilItBreaksAndDoesNotOutlastTheLevel) {
    Zombie& zombie = Stand("cone");
    Armor& cone = *zombie.GetComponentInChildren<Armor>();
    Shoot(zombie, "Head", 4);
    EXPECT_FALSE(cone.IsBroken());
    // Two hits of 100 come together. The one that breaks the cone is swallowed whole, and so is
    // the other, since either would wipe out the 12 health that is left.
    Plan(zombie, "Head", 100);
    Shoot(zombie, "Head", 100);
    EXPECT_TRUE(cone.IsBroken());
    EXPECT_EQ(zombie.CurrentHealth(), 12);
    Shoot(zombie, "Head", 1);
    EXPECT_EQ(zombie.CurrentHealth(), 11);

    Reload();
    // The cone has come off its zombie, so it has to be cleared away by the reload itself.
    EXPECT_FALSE(cone.GetObject().IsActiveInHierarchy());
}

TEST_F(ZombiePartsTest, TheDeadLieGreyThenFadeWithoutTouchingTheirKind) {
    Zombie& zombie = Stand("boy");
    Zombie& other = Stand("boy", {2, 0, 6});
    Shoot(zombie, "Chest", 10);
    // The fade has not begun at 2.8 seconds, is under way at 3.5 and has ended by 4.1, when the
    // object is switched off. The second boy must keep its own look throughout.
    RunSeconds(2.8f);
    EXPECT_EQ(Look(zombie, "_Grayscale"), 1);
    EXPECT_EQ(Look(zombie, "_Opacity"), 1);
    EXPECT_NEAR(PartOf(zombie, "Chest").Position().y, 0.2f, 0.2f);
    EXPECT_EQ(PartOf(zombie, "Chest").Layer(), Layers::Index("DeadEnemy"));
    RunSeconds(0.7f);
    EXPECT_LT(Look(zombie, "_Opacity"), 0.8f);
    EXPECT_EQ(Look(other, "_Opacity"), 1);
    EXPECT_EQ(Look(other, "_Grayscale"), 0);
    RunSeconds(0.6f);
    EXPECT_FALSE(zombie.GetObject().IsActiveSelf());
}

TEST_F(ZombiePartsTest, TheFatBossHeavesWhileItLives) {
    Zombie& boss = Stand("zombie_fat");
    const SkinnedMeshRenderer& body = *boss.FullBodyMeshRenderer();
    // The weight is near 50 after 1.1 seconds and clearly higher a second later, so the body
    // swells steadily and does not jump.
    RunSeconds(1.1f);
    const float halfway = body.BlendShapeWeight(0);
    EXPECT_NEAR(halfway, 50, 20);
    RunSeconds(1);
    EXPECT_GT(body.BlendShapeWeight(0), halfway + 20);

    Shoot(boss, "Chest", 1e4f);
    const float last = body.BlendShapeWeight(0);
    RunSeconds(1);
    // Compared exactly, because death has to stop the heaving at once, wherever it was.
    EXPECT_EQ(body.BlendShapeWeight(0), last);
}

TEST_F(ZombiePartsTest, AFallingBodyMovesInEveryFrame) {
    Zombie& zombie = Stand("boy");
    Shoot(zombie, "Chest", 100);
    for (int frame = 0; frame < 20; ++frame) {
        // Any frame in which the chest keeps its exact position fails, so a body that moved only
        // in some frames would be caught.
        const Vector3 before = PartOf(zombie, "Chest").Position();
        RunFrames();
        EXPECT_NE(PartOf(zombie, "Chest").Position(), before) << frame;
    }
}

TEST_F(ZombiePartsTest, FixedArmourFadesAloneWhenToldTo) {
    // Adds a fixed plate to the chest of a boy through a template of its own, and the config below
    // makes it available to Stand by name.
    Content::Define("templates/plated.json", R"({"extends": "zombies/boy",
        "patch": {"Chest": {"children": [{"model": "models/armor/plate.glb", "ArmorStatic": {}}]}}})");
    Content::Define("configs/zombies/plated.json", R"({"$type": "ZombieConfig", "_zombieReference": "plated"})");
    Zombie& zombie = Stand("plated");
    ArmorStatic& plate = *zombie.GetComponentInChildren<ArmorStatic>();
    // Called on the plate alone: it is gone by 3.2 seconds, while the living zombie under it stays
    // opaque.
    plate.StartDisappear();
    RunSeconds(2.8f);
    EXPECT_TRUE(plate.GetObject().IsActiveSelf());
    EXPECT_EQ(Look(zombie, "_Opacity"), 1);
    RunSeconds(0.4f);
    EXPECT_FALSE(plate.GetObject().IsActiveSelf());
}

TEST_F(ZombiePartsTest, TheSameZombieComesBackWholeAfterEveryDeath) {
    const std::vector<std::vector<const char*>> deaths{
        {"Hips"}, {"Head", "Head"}, {"LegL", "LegR"}, {"ArmL", "KneeR", "Chest", "Chest"}};
    Zombie& zombie = Stand("armored");
    for (const EDamageType type : {EDamageType::Raycast, EDamageType::Explosion}) {
        for (const auto& shots : deaths) {
            // Only the last list has more than two shots. There the arm and the knee take 11.5
            // each and the chest 24 twice, so the limbs come before the killing hits. The shorter
            // lists use 24 throughout.
            for (const char* part : shots) Shoot(zombie, part, shots.size() > 2 && part[0] != 'C' ? 11.5f : 24, type);
            ASSERT_TRUE(zombie.IsDead());
            RunSeconds(4.2f);
            // The same address proves that the pool handed back the zombie just killed. A new one
            // would be whole without proving anything.
            ASSERT_EQ(&Stand("armored"), &zombie);
            RunSeconds(2.5f);
            ExpectWhole(zombie);
        }
    }
}

TEST_F(ZombiePartsTest, OnlyShotsThatAreSurvivedLeaveMarks) {
    Zombie& zombie = Stand("police");
    const PaintableSurface& skin = *zombie.GetComponentInChildren<PaintableSurface>();
    // Damage from an explosion paints nothing, while the same amount from a shot does. The deadly
    // shot at the end adds no mark to those already there.
    Shoot(zombie, "Chest", 1, EDamageType::Explosion);
    EXPECT_TRUE(skin.Marks().empty());
    Shoot(zombie, "Chest", 1);
    const size_t oneMark = skin.Marks().size();
    EXPECT_GT(oneMark, 0u);
    Shoot(zombie, "Chest", 100);
    EXPECT_EQ(skin.Marks().size(), oneMark);
}

TEST_F(ZombiePartsTest, AZombieFromATemplateConfigLeavesWithItsLevel) {
    Content::Define("configs/direct.json",
                    R"({"$type": "ZombieConfig", "_sourceType": "Template", "_zombieTemplate": "zombies/slender"})");
    Ref<Zombie> zombie;
    Resolve<ZombieFactory>().InstantiateFromConfig(&Assets::Load<ZombieConfig>("configs/direct"), {0, 0, 6},
                                                   Math::Identity, {this, [&](Zombie& made) { zombie = made; }});
    // No frame has run since the call, so the factory has to answer a template config at once.
    ASSERT_TRUE(zombie);
    EXPECT_TRUE(zombie->IsWaiting());
    Reload();
    // Passes whether the reload destroyed the zombie, which empties the reference, or merely
    // switched it off.
    EXPECT_FALSE(zombie && zombie->GetObject().IsActiveSelf());
}

} // namespace
