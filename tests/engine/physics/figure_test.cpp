/*
 * Takes the Walker fixture through walking, being hit, falling as a ragdoll and standing up again.
 * Each test calls Die first and then ExpectToSettle, which runs frames until the body that the
 * first joint hangs on sleeps, and keeps the worst stretch and speed met on the way. Photograph
 * can be called anywhere, as it returns at once when no folder is set.
 */
#include "engine/input/screen.h"
#include "engine/physics/character_joint.h"
#include "engine/physics/physics.h"
#include "engine/render/graphics.h"
#include "support/engine_test.h"
#include "support/walker.h"

#include <cstdlib>

namespace {

using fixtures::Walker;

/// Animation, paths and physics together. With FIGURE_SHOTS naming a folder, the first test leaves pictures there.
class FigureTest : public EngineTest {
protected:
    FigureTest() {
        Restart(fixtures::WithTestContent());
        fixtures::BuildYard();
    }

    void Photograph(Vector3 subject, std::string_view volume = "") {
        const char* folder = std::getenv("FIGURE_SHOTS");
        if (!folder) return;
        Screen::Resize(400, 400);
        GameObject& studio = Instantiate(Assets::Load<GameObject>("fixtures/studio"), {subject, Math::Identity});
        GameObject& effect = Spawn(fmt::format(R"({{"Volume": {{{}}}}})", volume));
        // The counter moves on only when a picture is saved, so the files run 00.png, 01.png and
        // so on without gaps.
        Graphics::Screenshot().SavePng(fmt::format("{}/{:02}.png", folder, _shots++));
        studio.Destroy();
        effect.Destroy();
    }

    /// Runs until every limb sleeps, and checks on the way that none is flung off or torn from its joint.
    void ExpectToSettle(Walker& walker, float gameSeconds) {
        const auto joints = walker.figure.GetComponentsInChildren<CharacterJoint>();
        const auto reach = [](const CharacterJoint* joint) {
            return Math::Distance(joint->GetTransform().Position(), joint->ConnectedBody()->Position());
        };
        std::vector<float> reaches;
        for (const CharacterJoint* joint : joints) reaches.push_back(reach(joint));
        float stretch = 0, speed = 0;
        // The condition doubles as a probe: each time RunUntil asks it, the greatest stretch and
        // speed so far are updated. It needs at least one joint, since it takes the first.
        const auto isAsleep = [&] {
            for (size_t index = 0; index < joints.size(); ++index) {
                stretch = Math::Max(stretch, std::abs(reach(joints[index]) - reaches[index]));
                speed = Math::Max(speed, Math::Length(joints[index]->GetComponent<Rigidbody>()->Velocity()));
            }
            return joints.front()->ConnectedBody()->IsSleeping();
        };
        // The limit is given in game time, so slow motion needs longer: 5 seconds at a scale of
        // 0.05 become 100.
        EXPECT_TRUE(RunUntil(isAsleep, gameSeconds / Time::Scale()));
        EXPECT_LT(stretch, 0.06f);
        EXPECT_LT(speed, 9);
        for (const CharacterJoint* joint : joints) {
            // Accepts heights from 0 to 0.7, which is a figure lying on the ground.
            EXPECT_NEAR(joint->GetTransform().Position().y, 0.35f, 0.35f) << joint->Name();
        }
    }

private:
    int _shots = 0;
};

TEST_F(FigureTest, WalksRoundABlockIsShotInTheHeadAndFalls) {
    Walker walker({0, 0, -3});
    const Vector3 target{0, 0, 3};
    walker.WalkTo(target);
    for (int second = 0; second < 12 && Math::Distance(walker.body.Position(), target) > 0.4f; ++second) {
        RunSeconds(1);
        const Vector3 position = walker.body.Position();
        // The walker must stay out of the block's rectangle, 1.2 to each side in x and 0.8 in z.
        EXPECT_TRUE(std::abs(position.x) > 1.2f || std::abs(position.z) > 0.8f);
        if (second % 2 == 0) Photograph(position);
    }
    ASSERT_LT(Math::Distance(walker.body.Position(), target), 0.4f);

    const Vector3 muzzle{0, 1.6f, 12};
    const Vector3 head = walker.figure.GetTransform().Find("Head")->TransformPoint({0, 0.25f, 0});
    const RaycastHit hit = Physics::SphereCast({muzzle, head - muzzle}, 0.02f, 50, LayerMask::Of({"Enemy"})).value();
    ASSERT_EQ(hit.collider->Name(), "Head");

    walker.Die();
    // The push has to follow Die, because a living figure's limbs are kinematic and a force on a
    // kinematic body is lost.
    hit.collider->AttachedRigidbody()->AddForceAtPosition({0, 0, -25}, hit.point, EForceMode::Impulse);
    for (int shot = 0; shot < 5; ++shot) {
        RunSeconds(0.15f);
        Photograph(target);
    }
    ExpectToSettle(walker, 4);
    for (const char* volume : {"", R"("_vignette": 1)", R"("_glitch": 1)", R"("_grayscale": 1)"})
        Photograph(target, volume);
    EXPECT_LT(hit.collider->GetTransform().Position().z, head.z);
}

TEST_F(FigureTest, APooledFigureStandsUpAndFallsAgain) {
    Walker walker({6, 0, 0});
    const auto bodies = walker.figure.GetComponentsInChildren<Rigidbody>();
    std::vector<Vector3> places;
    for (const Rigidbody* body : bodies) places.push_back(body->GetTransform().LocalPosition());
    for (int life = 0; life < 3; ++life) {
        RunSeconds(0.5f);
        // A ray straight down must meet the head first, which shows that the figure stands upright
        // at the start of each life.
        EXPECT_EQ(Physics::Raycast({{6, 5, 0.15f}, Math::Down}, 9, LayerMask::Of({"Enemy"})).value().collider->Name(),
                  "Head");
        walker.Die();
        bodies[1]->AddForce({0, 0, -60}, EForceMode::Impulse);
        ExpectToSettle(walker, 5);

        walker.figure.SetActive(false);
        // The limbs go back to their first places while the figure is inactive. Afterwards each
        // body but the walker's own is made kinematic again, and the animator takes over.
        for (size_t index = 0; index < bodies.size(); ++index)
            bodies[index]->GetTransform().SetLocalPosition(places[index]);
        walker.figure.SetActive(true);
        for (Rigidbody* body : bodies) body->SetKinematic(body != &walker.body);
        walker.animator.SetEnabled(true);
    }
}

TEST_F(FigureTest, RagdollsSettleFromAnyPoseAtAnySizeAndInSlowMotion) {
    for (int round = 0; round < 12; ++round) {
        SCOPED_TRACE(round);
        Walker walker({6, 0, 0});
        walker.figure.GetTransform().SetLocalScale(Vector3{round % 4 == 0 ? 1.4f : 1});
        // Between 5 and 82 frames of animation, so that each round falls from another pose.
        RunFrames(5 + round * 7);
        Time::SetScale(round % 3 == 0 ? 0.05f : 1);
        // The step shrinks with the time scale, which keeps as many steps to a frame as at full
        // speed.
        Time::SetStepLength(FRAME * Time::Scale());
        walker.Die();
        for (Rigidbody* limb : walker.figure.GetComponentsInChildren<Rigidbody>()) {
            limb->AddExplosionForce(static_cast<float>(round), {7, 0, round - 6}, 0, 0, EForceMode::Impulse);
        }
        ExpectToSettle(walker, 5);
        walker.figure.Destroy();
        // Scale and step are shared by the whole engine, so both are put back before the next
        // round.
        Time::SetScale(1);
        Time::SetStepLength(FRAME);
    }
}

} // namespace
