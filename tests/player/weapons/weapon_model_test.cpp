/*
 * Checks the moving parts of gun models and how a gun sits in the arms. The tests take a gun from
 * the shooting range, find its parts by name below its transform and compare their local poses
 * before and after shots, clip events and reloads. The last two go past Hold, to a gun made from a
 * skin and to a bare template.
 */
#include "../shooting_range.h"
#include "engine/animation/constraints.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/model.h"
#include "engine/render/renderer.h"
#include "meta/skins/weapon_skin.h"
#include "player/actor/arms.h"
#include "player/loadout/player_guns_controller.h"
#include "player/weapons/weapon.h"
#include "player/weapons/weapon_clip.h"
#include "player/weapons/weapon_mount_point.h"

namespace player {
namespace {

using enum EWeaponId;

class WeaponModelTest : public ShootingRange {
protected:
    // Looks in the gun held now and dereferences what it finds, so the part must exist in that
    // model.
    Transform& Node(std::string_view name) { return *gun->GetTransform().Find(name); }

    // Counts the children of Rounds whose Spent part is drawn. Each chamber needs a child of that
    // name with a renderer below it.
    int SpentRounds() {
        const auto isSpent = [](const Transform* chamber) {
            return chamber->Find("Spent")->GetObject().GetComponentInChildren<Renderer>()->IsEnabled();
        };
        return static_cast<int>(std::ranges::count_if(Node("Rounds").Children(), isSpent));
    }
};

TEST_F(WeaponModelTest, AnEmptyPistolsSlideStaysBackWithoutDrifting) {
    WeaponClip& clip = Hold(M1911).Clip();
    RunSeconds(1);
    const Vector3 closed = Node("Slide").LocalPosition();
    // Raises the clip's event by hand: the slide is told of an empty magazine though no shot was
    // fired, so recoil does not disturb the measurement.
    clip.AmmoCountChanged(0);
    RunSeconds(1);
    EXPECT_NEAR(Math::Distance(Node("Slide").LocalPosition(), closed), 0.036f, 0.001f);
    clip.ReloadingStarted();
    RunSeconds(3);
    EXPECT_NEAR(Math::Distance(Node("Slide").LocalPosition(), closed), 0, 0.001f);
}

TEST_F(WeaponModelTest, ARevolverTurnsAndSpendsAChamberWithEachShotUntilItIsReloaded) {
    WeaponClip& clip = Hold(REVOLVER).Clip();
    // Taken before any frame runs, as the pose to which the reload must bring the cylinder back.
    const Quaternion asModelled = Node("Cylinder").LocalRotation();
    RunSeconds(1);
    for (int shot = 1; shot <= 2; ++shot) {
        const Quaternion before = Node("Cylinder").LocalRotation();
        PullTrigger();
        RunSeconds(1);
        // Six chambers share a full turn, so each shot moves the cylinder by 360 / 6 = 60 degrees.
        EXPECT_NEAR(Math::Angle(Node("Cylinder").LocalRotation(), before), 60, 1);
        EXPECT_EQ(SpentRounds(), shot);
    }
    for (int pull = 0; pull < 100 && !clip.IsEmpty(); ++pull) PullTrigger(0.2f);
    EXPECT_EQ(SpentRounds(), 6);
    RunSeconds(4);
    EXPECT_EQ(SpentRounds(), 0);
    EXPECT_NEAR(Math::Angle(Node("Cylinder").LocalRotation(), asModelled), 0, 1);
}

TEST_F(WeaponModelTest, AGunWithConstraintsRidesOnTheArmsMountPoint) {
    Content::Define("templates/fixtures/mounted.json", R"({"extends": "guns/akm",
        "PositionConstraint": {}, "RotationConstraint": {},
        "WeaponAnimationHandler": {"_useConstraint": true, "_positionConstraint": ".", "_rotationConstraint": "."}})");
    Content::Define("configs/fixtures/mounted.json",
                    R"({"$type": "WeaponSkin", "_gunId": "AKM", "_skinRef": "fixtures/mounted"})");
    // This gun comes from a skin by way of the controller instead of Hold, which is why it is read
    // back below through the player.
    OfActor<PlayerGunsController>().LoadAndCreateGun(Assets::Load<meta::WeaponSkin>("configs/fixtures/mounted"));
    RunSeconds(1);
    const Transform& mountPoint = Player().GetComponentInChildren<ArmsView>()->GetWeaponMountPoint().MountPoint();
    EXPECT_LT(Math::Distance(Player().Gun()->Position(), mountPoint.Position()), 0.01f);
}

TEST_F(WeaponModelTest, AGunsMeshesLeaveWithItsTemplateWhileItsAnimatorKeepsTheClips) {
    Ref<GameObject> original;
    Assets::LoadAsync(AssetRef<GameObject>{"guns/mp5"}, {this, [&](Ref<GameObject> loaded) { original = loaded; }});
    RunFrames();
    ASSERT_TRUE(original);
    // A Ref turns false once its object is destroyed, so these two can watch the template and its
    // mesh without keeping them.
    const Ref<Mesh> mesh = original->GetComponentInChildren<MeshRenderer>(EInactive::Include)->SharedMesh();
    ASSERT_TRUE(mesh);

    Assets::Release(*original);
    RunFrames(3);
    EXPECT_FALSE(original);
    EXPECT_FALSE(mesh);
    // The clips come from the same model file as the mesh, yet must be found after the mesh has
    // gone.
    EXPECT_TRUE(Assets::Load<ModelClips>("models/guns/mp5.glb").FindClip("Fire"));
}

} // namespace
} // namespace player
