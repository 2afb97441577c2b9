/*
 * Checks the screen markers that point to zombies the player can't see. Zombies are placed around
 * the player or under chosen pixels, a few frames are run for the markers to update, and the
 * active marker views are counted and measured. Several tests enlarge the screen before or during
 * the run, since what counts as visible depends on its size. Zombies are killed between cases so
 * that a marker left from one can't be taken for the next.
 */
#include "arena_test.h"

#include "enemies/markers/enemies_hud_targets_system.h"
#include "enemies/markers/enemies_huds_targets_config.h"
#include "enemies/markers/enemy_hud_target.h"
#include "enemies/markers/ui_enemy_hud_target_view.h"
#include "engine/input/screen.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "foundation/cameras/cameras_controller.h"

using namespace enemies;

namespace {

using MarkersTest = ArenaTest;

TEST_F(MarkersTest, PointAtZombiesBesideAndBehindThePlayerOnly) {
    struct Case {
        Vector3 position;
        /// The side of the screen on which the marker stands; 0 for no marker.
        float side;
    };
    Enter();
    // The player looks along +z, so the zombie at (0, 0, 6) is in view. The one 500 units to the
    // right is out of view too, but too far away to be marked.
    for (const Case& each : {Case{{0, 0, 6}, 0}, Case{{5, 0, 3}, 1}, Case{{-5, 0, 3}, -1}, Case{{1, 0, -5}, 1},
                             Case{{-4, 0, -2}, -1}, Case{{500, 0, 0}, 0}}) {
        Zombie& zombie = Stand("boy", each.position);
        RunFrames(3);
        const auto markers = ActiveInScene<UIEnemyHudTargetView>();
        ASSERT_EQ(markers.size(), each.side == 0 ? 0u : 1u) << each.position.x;
        for (const auto& marker : markers) {
            const Vector2 offset = Vector2(marker->GetTransform().Position()) - Vector2(Screen::Size()) / 2.0f;
            // Multiplying by the side folds both cases into one: a marker on the left has a
            // negative offset and a side of -1.
            EXPECT_GT(offset.x * each.side, 0);
            // Markers lie on a circle round the middle of the screen with a radius of 0.82 * 270 =
            // 221.4 pixels, and their arrows point outwards.
            EXPECT_NEAR(Math::Length(offset), 0.82f * 270, 1);
            const Vector2 arrow(marker->GetTransform().Find("Arrow")->Up());
            EXPECT_LT(Math::Angle(arrow, offset), 1);
        }
        Shoot(zombie, "Hips", 100);
        EXPECT_TRUE(ActiveInScene<UIEnemyHudTargetView>().empty());
    }
}

TEST_F(MarkersTest, AfterTheScreenGrowsAZombieInsideItNeedsNoMarker) {
    EnterMenu();
    Screen::Resize(1080, 1920);
    StartRun();
    RunFrames(2);
    const Camera& camera = *Resolve<foundation::CamerasController>().TryGetCamera(foundation::ECameraId::GAME);
    // The first pixel is the middle of the grown screen. The second, at x = 980, would lie outside
    // a screen 540 wide, so a bound kept from before the resize would bring up a marker.
    for (const Vector2& pixel : {Vector2(540, 960), Vector2(980, 960)}) {
        const Ray ray = camera.ScreenPointToRay(pixel);
        // Goes 6 units along the ray through the pixel and drops that point onto the ground. This
        // moves it on the screen, mostly up or down, so the checks below make sure that the mark
        // is still well inside; otherwise the lack of a marker would prove little.
        Zombie& zombie = Stand("boy", Math::ProjectOnPlane(ray.origin + ray.direction * 6.0f, Math::Up));
        RunFrames(3);
        const Vector3 mark = zombie.GetComponentInChildren<EnemyHudTarget>()->GetTransform().Position();
        const Vector3 projected = camera.WorldToScreenPoint(mark);
        ASSERT_NEAR(projected.x, pixel.x, 20);
        ASSERT_GT(projected.y, 200);
        ASSERT_LT(projected.y, 1700);
        EXPECT_TRUE(ActiveInScene<UIEnemyHudTargetView>().empty()) << pixel.x;
        Shoot(zombie, "Hips", 100);
    }
}

// Here the marker already exists when the screen grows, so it has to take up the new size itself.
// The same zombie is moved instead of a new one being made, and the pixel outside the old width
// comes first.
TEST_F(MarkersTest, AZombieMarkedBeforeTheScreenGrowsIsMarkedByTheGrownScreen) {
    Enter();
    Zombie& zombie = Stand("boy", {5, 0, 3});
    RunFrames(3);
    ASSERT_EQ(ActiveInScene<UIEnemyHudTargetView>().size(), 1u);
    Screen::Resize(1080, 1920);
    RunFrames(2);
    const Camera& camera = *Resolve<foundation::CamerasController>().TryGetCamera(foundation::ECameraId::GAME);
    for (const Vector2& pixel : {Vector2(980, 960), Vector2(540, 960)}) {
        const Ray ray = camera.ScreenPointToRay(pixel);
        const Vector3 place = Math::ProjectOnPlane(ray.origin + ray.direction * 6.0f, Math::Up);
        zombie.GetComponentInChildren<Rigidbody>()->MovePosition(place);
        RunFrames(3);
        const Vector3 mark = zombie.GetComponentInChildren<EnemyHudTarget>()->GetTransform().Position();
        ASSERT_NEAR(camera.WorldToScreenPoint(mark).x, pixel.x, 20);
        EXPECT_TRUE(ActiveInScene<UIEnemyHudTargetView>().empty()) << pixel.x;
    }
}

TEST_F(MarkersTest, ADestroyedTargetLosesItsMarker) {
    Enter();
    GameObject& target = Spawn(R"({"position": [5, 1, 3]})");
    // The target is a bare object and not a zombie, so no death can remove the marker; the system
    // has to notice by itself that the transform is gone.
    Resolve<EnemiesHudTargetsSystem>().AddTarget(target.GetTransform(), nullptr);
    RunFrames(2);
    EXPECT_EQ(ActiveInScene<UIEnemyHudTargetView>().size(), 1u);
    target.Destroy();
    RunFrames(2);
    EXPECT_TRUE(ActiveInScene<UIEnemyHudTargetView>().empty());
}

TEST_F(MarkersTest, WithoutACameraThereIsNoMarker) {
    Enter();
    // The presenter is built by hand and its camera left unset. The zombie stands in front of the
    // player, where the game's own system shows no marker, so one found here could only come from
    // this presenter.
    UIEnemyHudTargetPresenter presenter({.Target = Stand("boy").Root(), .MaxDistanceFromCamera = 100});
    presenter.UpdateView(Assets::Load<EnemiesHudsTargetsConfig>("configs/zombies/markers"));
    EXPECT_TRUE(ActiveInScene<UIEnemyHudTargetView>().empty());
}

} // namespace
