#include "engine/input/screen.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/render/render_pipeline.h"
#include "engine/render/volume.h"
#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/canvas/rect_transform.h"
#include "engine/ui/inspector.h"
#include "engine/ui/text/text.h"
#include "game/flow/game_level_finisher_controller.h"
#include "game/health/health.h"
#include "game/levels/level_config.h"
#include "game/levels/level_environment_configs.h"
#include "player/actor/arms_actor.h"
#include "ui/damage_numbers/damage_values_controller.h"
#include "ui/damage_numbers/ui_damage_value_view.h"
#include "ui/presentation_test.h"
#include "ui/shadows/shadow_target.h"
#include "ui/shadows/shadows_controller.h"
#include "ui/shadows/sprite_shadow_view.h"

namespace {

using EffectsTest = PresentationTest;

// The order matches the flag list of the first test index by index, so RenderObjects stands for
// the red eyes flag. A pass added here needs its flag at the same position there.
constexpr std::array PASSES{ERenderPass::Glitch, ERenderPass::Grayscale, ERenderPass::RenderObjects,
                            ERenderPass::Decals};

TEST_F(EffectsTest, EachRemoteFlagSwitchesItsOwnPass) {
    const std::array flags{"effects_post_glitches", "effects_post_grayscale", "effects_post_red_eyes",
                           "effects_post_decals"};
    for (size_t on = 0; on < flags.size(); ++on) {
        Restart();
        // PlayWith only ever writes true, so the other flags have to be turned off explicitly for
        // one to be on alone.
        for (const char* flag : flags) platform::StandInSettings::Get().remoteConfig.values[flag] = false;
        PlayWith({flags[on]});
        // With flags[1] on, for example, pass 1 (Grayscale) must be active and passes 0, 2 and 3
        // must not, so a flag wired to a second pass fails as well.
        for (size_t pass = 0; pass < PASSES.size(); ++pass)
            EXPECT_EQ(RenderPipeline::Current().IsActive(PASSES[pass]), pass == on) << flags[on];
    }
}

TEST_F(EffectsTest, RandomGlitchesComeDuringARunAndEndWithIt) {
    Content::Define("configs/post_effects/glitches.json",
                    R"({"$type": "GlitchesConfig", "VolumeTemplate": "post_effects/glitch_volume"})");
    PlayWith({"effects_post_glitches", "effects_glitch_play_on_random"});
    const auto isGlitching = [] { return PostEffects::Blended().glitch > 0; };
    // Fatal on purpose: had no glitch come during the run, the check for silence after the loss
    // would prove nothing.
    ASSERT_TRUE(RunUntil(isGlitching, 6));
    Resolve<game::GameLevelFinisherController>().StopWithLose();
    // This wait is longer than the 6 allowed for the first glitch, which gives a random one that
    // outlived the run time to show itself.
    EXPECT_FALSE(RunUntil(isGlitching, 8));
}

TEST_F(EffectsTest, ANewCheckpointGlitchesOnlyWithItsFlag) {
    for (const bool isOn : {false, true}) {
        Restart();
        auto& flags = platform::StandInSettings::Get().remoteConfig.values;
        // Random glitches are off in both rounds, so that a glitch can be put down to the change
        // of checkpoint.
        flags["effects_glitch_play_on_random"] = false;
        flags["effects_glitch_play_on_checkpoint_change"] = isOn;
        // Two checkpoints are needed: completing the first must leave another one to move on to.
        Play(CheckpointAt(2, ZombieAt(0, 16)) + "," + CheckpointAt(6, ZombieAt(2, 12)), 2);
        RunSeconds(1);
        Levels().CurrentLevelSegment()->ForceCompleteCheckpoint();
        // With the flag off, RunUntil has to use up its whole limit and return false; with it on,
        // it returns true at the first glitch.
        EXPECT_EQ(RunUntil([] { return PostEffects::Blended().glitch > 0; }, 4), isOn);
    }
}

TEST_F(EffectsTest, TheLevelBringsItsLightFogAndViewingDistance) {
    PlayWith({});
    // The expected values come from the level's own config instead of literals, so the test holds
    // when the content of the level changes.
    const game::LevelEnvironmentConfigs& wanted = Levels().CurrentLevelConfig()->EnvironmentConfig();
    EXPECT_TRUE(Environment::Current().fog);
    EXPECT_EQ(Environment::Current().fogEnd, wanted.FogConfigs().End);
    EXPECT_EQ(Environment::Current().ambientSky, wanted.LightningConfigs().Sky);
    EXPECT_EQ(Camera::Main()->FarClip(), wanted.CameraConfig().FarClipPlane());
}

TEST_F(EffectsTest, AHitFloatsItsDamageTimesTen) {
    PlayWith({"effects_player_damage_numbers"});
    PlanHit(*Zombies().front(), 1.25f);
    RunSeconds(0.2f);
    // 1.25 times ten is 12.5, and the text is expected to read 12: the half is not rounded up.
    EXPECT_THAT(Inspector::VisibleTexts(), testing::Contains("12"));
    RunSeconds(1);
    // By now 1.2 seconds have passed since the hit, and the view must no longer be active.
    EXPECT_EQ(CountLive<ui::UIDamageValueView>(), 0);
}

TEST_F(EffectsTest, ANumberAtTheEdgeOfANarrowScreenIsReadWhole) {
    PlayWith({"effects_player_damage_numbers"});
    Screen::Resize(432, 960);
    // Lets frames pass at the new size before the camera turns pixels into rays.
    RunSeconds(0.1f);
    const Camera& camera = *Camera::Main();
    // On a screen of 432 by 960 these are the last column, one pixel in from the first column, the
    // last row, and the corner where two edges press on the number at once.
    for (const Vector2& pixel : {Vector2(431, 480), Vector2(1, 480), Vector2(216, 959), Vector2(431, 959)}) {
        // The controller takes a point in the world, so the pixel is carried 10 units along its
        // ray; projected back, it lands on the same pixel.
        const Vector3 point = camera.ScreenPointToRay(pixel).GetPoint(10);
        Resolve<ui::DamageValuesController>().Damaged(
            ui::DamageValueModel(player::EDamageType::Raycast, point, 123.4f, 1));
        // Long enough for the number to have drifted as far as it goes.
        RunSeconds(0.6f);
        Text* shown = nullptr;
        for (Text* text : InWorld<Text>())
            if (text->IsActiveAndEnabled() && text->GetText() == "1234") shown = text;
        // The pointer is dereferenced below, so a number that was not found has to end the test
        // here.
        ASSERT_TRUE(shown) << pixel.x << ", " << pixel.y;
        const RectTransform& box = shown->GetRectTransform();
        // The box may be larger than its text. The extent divided by the box size is the share the
        // glyphs fill, and that share of the world bounds is their drawn size: glyphs 40 wide in a
        // box of 200 fill a fifth, so bounds 100 wide give 20.
        const Vector2 glyphs = shown->Layout().extent / box.Size() * box.WorldBounds().Size();
        // The glyph area is placed around the middle of the box, which is right for centred text.
        const Rect drawn =
            Rect::FromMinMax(box.WorldBounds().Center() - glyphs / 2.0f, box.WorldBounds().Center() + glyphs / 2.0f);
        // Half a pixel of leeway for rounding.
        const Rect screen{-0.5f, -0.5f, 433, 961};
        // The intersection equals the drawn rectangle only if no part of it lies outside the
        // screen.
        EXPECT_EQ(drawn.Intersection(screen), drawn) << pixel.x << ", " << pixel.y;
        // Each round shows the same 1234, so the old number must be gone before the next search by
        // text.
        RunSeconds(1);
    }
}

TEST_F(EffectsTest, ANumberOfAPointOffTheScreenIsNotPulledOntoIt) {
    PlayWith({"effects_player_damage_numbers"});
    Screen::Resize(432, 960);
    RunSeconds(0.1f);
    const Camera& camera = *Camera::Main();
    // Right of, left of and beyond the height of the 432 by 960 screen, each far enough out that
    // the width of the text alone does not reach in.
    for (const Vector2& pixel : {Vector2(700, 480), Vector2(-300, 480), Vector2(216, 1400)}) {
        const Vector3 point = camera.ScreenPointToRay(pixel).GetPoint(10);
        Resolve<ui::DamageValuesController>().Damaged(
            ui::DamageValueModel(player::EDamageType::Raycast, point, 123.4f, 1));
        // The number drifts after it appears, so it is looked at three times over 0.45 seconds and
        // not just once.
        for (int look = 0; look < 3; ++look) {
            RunSeconds(0.15f);
            for (Text* text : InWorld<Text>()) {
                // A number that is not shown at all passes too; only one that touches the screen
                // fails.
                if (!text->IsActiveAndEnabled() || text->GetText() != "1234") continue;
                // Unlike the edge test, this one takes the whole box and not just the glyphs,
                // which is the stricter choice when nothing may overlap.
                const Rect drawn = text->GetRectTransform().WorldBounds();
                EXPECT_FALSE(drawn.Overlaps(Rect{0, 0, 432, 960})) << pixel.x << ", " << pixel.y;
            }
        }
        RunSeconds(1);
    }
}

TEST_F(EffectsTest, NumbersThatWaitAreDroppedWithTheRun) {
    Content::Define("configs/damage_numbers/single.json",
                    R"({"$type": "DamageValuesBehaviorConfig", "ShowDelay": 0.2})");
    PlayWith({"effects_player_damage_numbers"});
    const ui::DamageValueModel request(player::EDamageType::Raycast, Zombies().front()->Position(), 7.7f, 1);
    for (int count = 0; count < 5; ++count) Resolve<ui::DamageValuesController>().Damaged(request);
    RunSeconds(0.3f);
    // With a delay of 0.2 between numbers, the first comes at once, the second at 0.2 and the
    // third would be due at 0.4, so after 0.3 seconds two of the five show 77 and three still
    // wait.
    EXPECT_EQ(std::ranges::count(Inspector::VisibleTexts(), "77"), 2);

    Resolve<game::GameLevelFinisherController>().StopWithLose();
    // The wait covers the time in which the three queued numbers would have come. It begins right
    // after the loss, so the two already on screen have to go with the run as well.
    EXPECT_FALSE(RunUntil([] { return CountLive<ui::UIDamageValueView>() > 0; }, 2));
}

TEST_F(EffectsTest, AShadowFollowsItsOwnerAndGoesEvenAfterFlickering) {
    PlayWith({});
    // One shadow for each of the two zombies that PlayWith places.
    ASSERT_EQ(CountLive<ui::SpriteShadowView>(), 2);
    ui::ShadowTarget& target = *Zombies().front()->GetComponentInChildren<ui::ShadowTarget>();
    RunSeconds(1);
    // The order of the shadows says nothing about their owners, so it is enough that one of them
    // lies close to this target.
    EXPECT_TRUE(std::ranges::any_of(InWorld<ui::SpriteShadowView>(), [&](const Component* shadow) {
        return Math::Distance(shadow->GetTransform().Position(), target.GetTransform().Position()) < 0.3f;
    }));

    // Ends switched off, with only 4 frames a state, so that a shadow is still going while the
    // next change arrives.
    for (const bool isOn : {false, true, false}) {
        target.SetActive(isOn);
        RunFrames(4);
    }
    // One belongs to the other zombie; the remaining two were left by the two times this target
    // was switched off and have not finished going. A second later only the other zombie's may be
    // live.
    EXPECT_EQ(CountLive<ui::SpriteShadowView>(), 3);
    RunSeconds(1);
    EXPECT_EQ(CountLive<ui::SpriteShadowView>(), 1);
}

TEST_F(EffectsTest, TheShadowOfABodyThatPhysicsMovesKeepsUpWithIt) {
    PlayWith({});
    GameObject& ball =
        Spawn(R"({"position": [0, 1, 8], "SphereCollider": {"_radius": 0.2}, "Rigidbody": {}, "ShadowTarget": {}})");
    // The ball is spawned by the test and not by the level, so its target is handed the controller
    // here.
    ball.GetComponent<ui::ShadowTarget>()->Construct(&Resolve<ui::ShadowsController>());
    ball.GetComponent<Rigidbody>()->SetVelocity({3, 0, 0});
    RunFrames(2);
    // Drops the height, because a shadow lies on the ground while its ball is above it.
    const auto flat = [](Vector3 point) { return Vector2(point.x, point.z); };
    const Vector3 position = ball.GetTransform().Position();
    const auto shadows = InWorld<ui::SpriteShadowView>();
    // Picks the ball's shadow by distance, since the two zombies have theirs in the same list.
    const auto nearest = std::ranges::min_element(shadows, {}, [&](const Component* shadow) {
        return Math::Distance(flat(shadow->GetTransform().Position()), flat(position));
    });
    // For an empty list min_element returns the end, which must not be dereferenced.
    ASSERT_NE(nearest, shadows.end());
    const Transform& shadow = (*nearest)->GetTransform();
    for (int frame = 0; frame < 10; ++frame) {
        RunFrames();
        // At 3 units a second, a shadow that lags by a hundredth of a second is off by 0.03, far
        // more than the tolerance.
        EXPECT_NEAR(shadow.Position().x, ball.GetTransform().Position().x, 1e-4f) << "frame " << frame;
    }
}

TEST_F(EffectsTest, ALightHitBlinksAlsoAfterAReturnToFullHealth) {
    PlayWith({});
    game::Health& health = GameProbe::Actor()->GetHealth();
    const auto isRed = [] { return Inspector::FindVisible("RedEdges") != nullptr; };
    // The second hit is the smaller one. It leaves 96% of the health, above the 92% after the
    // first, so an effect that still measured against the earlier low would miss it.
    for (const float share : {0.08f, 0.04f}) {
        health.AddDamage(health.MaxAmount() * share);
        RunSeconds(0.2f);
        EXPECT_TRUE(isRed());
        health.ResetData();
        RunSeconds(0.8f);
        EXPECT_FALSE(isRed());
    }

    health.AddDamage(health.MaxAmount() * 0.9f);
    // As long as it took the light hits to clear, so red edges that are still there come from the
    // low health and not from a blink.
    RunSeconds(1);
    EXPECT_TRUE(isRed());
}

} // namespace
