/*
 * Runs a light effect through simulated time and reads the result back from the light on the same
 * object. The effect starts by m_PlayOnAwake or by Play, and time then passes through RunSeconds
 * or RunFrames before the light is read, since the tests look at what a frame has written and not
 * at the call itself.
 */
#include "framework/effects/light_effect.h"

#include "engine/render/light.h"
#include "support/engine_test.h"

namespace framework {
namespace {

using LightEffectTest = EngineTest;

TEST_F(LightEffectTest, FadesInAndGoesDarkWhenStopped) {
    GameObject& lamp = Spawn(R"({"Light": {}, "LightEffect": {"m_Intensity": 2, "m_PlayOnAwake": true}})");
    const Light& light = *lamp.GetComponent<Light>();
    // A quarter of a second gives 1 of 2, so the fade-in that the JSON leaves at its default lasts
    // about half a second.
    RunSeconds(0.25f);
    EXPECT_NEAR(light.Intensity(), 1, 0.1f);
    RunSeconds(1);
    EXPECT_EQ(light.Intensity(), 2);
    lamp.GetComponent<LightEffect>()->Stop(false);
    RunFrames();
    EXPECT_EQ(light.Intensity(), 0);
}

TEST_F(LightEffectTest, StoppedWhileFadingInWithAFadeOutItFinishesTheFadeInFirst) {
    GameObject& fire = Spawn(R"({"Light": {}, "LightEffect": {"m_Intensity": 2, "m_PlayOnAwake": true}})");
    const Light& light = *fire.GetComponent<Light>();
    RunSeconds(0.25f);
    fire.GetComponent<LightEffect>()->Stop(true);
    RunSeconds(0.2f);
    // At 0.45 seconds a fade-in that goes on has reached about 1.8, while one cut off at 0.25
    // seconds would have sunk from 1.
    EXPECT_GT(light.Intensity(), 1.6f);
    RunSeconds(0.35f);
    EXPECT_TRUE(light.IsEnabled());
    EXPECT_LT(light.Intensity(), 1.6f);
    RunSeconds(0.5f);
    EXPECT_FALSE(light.IsEnabled());
}

TEST_F(LightEffectTest, StoppedWithoutAFadeOutItStaysDarkEvenHalfWayThroughAFadeIn) {
    GameObject& lamp = Spawn(R"({"Light": {}, "LightEffect": {"m_PlayOnAwake": true}})");
    const Light& light = *lamp.GetComponent<Light>();
    RunSeconds(0.25f);
    lamp.GetComponent<LightEffect>()->Stop(false);
    for (int frame = 0; frame < 60; ++frame) {
        RunFrames();
        ASSERT_EQ(light.Intensity(), 0) << "frame " << frame;
    }
    // Full after a single frame, so Play(false) skips the fade-in.
    lamp.GetComponent<LightEffect>()->Play(false);
    RunFrames();
    EXPECT_EQ(light.Intensity(), 1);
}

TEST_F(LightEffectTest, APulseThatPlaysOnceFadesOutFromTheFrameInWhichItEnds) {
    // The pulse lasts two and a half frames and its fade-out one and a half.
    GameObject& flash = Spawn(R"({"Light": {},
        "LightEffect": {"m_Intensity": 3, "m_FadeOutTime": 0.025, "m_Pulse": {"Enabled": true, "Duration": 0.04}}})");
    const Light& light = *flash.GetComponent<Light>();
    for (int shot = 0; shot < 2; ++shot) {
        flash.GetComponent<LightEffect>()->Play(false);
        std::vector<float> seen;
        for (int frame = 0; frame < 5; ++frame) {
            RunFrames();
            // -1 marks a light that is switched off, which a lit one at intensity 0 would not be.
            seen.push_back(light.IsEnabled() ? light.Intensity() : -1);
        }
        // The third frame fades for its whole length, although the pulse ends within it: 3 * (1 -
        // (1 / 60) / 0.025) = 1.
        EXPECT_THAT(seen, testing::Pointwise(testing::FloatNear(0.001f), std::vector<float>{3, 3, 1, -1, -1}));
    }
}

TEST_F(LightEffectTest, AnAutomaticGunsNextFlashIsAsBrightAsItsFirstThoughTheLastOneStillFades) {
    // The game's muzzle light, and a shot every other frame at 30 frames a second.
    GameObject& muzzle = Spawn(R"({"Light": {}, "LightEffect": {"m_Intensity": 1.6, "m_FadeOutTime": 0.04,
        "m_Pulse": {"Enabled": true, "Duration": 0.05, "IntensityAmplitude": 0.3}}})");
    const Light& light = *muzzle.GetComponent<Light>();
    std::vector<float> brightest;
    for (int shot = 0; shot < 4; ++shot) {
        muzzle.GetComponent<LightEffect>()->Play(false);
        float peak = 0;
        for (int frame = 0; frame < 2; ++frame) {
            // Two such frames take 0.067 seconds, longer than the pulse of 0.05 but shorter than
            // pulse and fade-out together, 0.09, so the next shot falls into the fade.
            RunFrames(1, 1 / 30.0f);
            if (light.IsEnabled()) peak = Math::Max(peak, light.Intensity());
        }
        brightest.push_back(peak);
    }
    EXPECT_THAT(brightest, testing::Each(testing::FloatNear(1.6f, 0.001f)));
}

TEST_F(LightEffectTest, ALoopingPulsePeaksHalfWayAndIsBackToItsBaseAtEachEnd) {
    GameObject& lamp = Spawn(R"({"Light": {}, "LightEffect": {"m_Intensity": 2,
        "m_Pulse": {"Enabled": true, "Mode": "Loop", "Duration": 1, "IntensityAmplitude": 1}}})");
    const Light& light = *lamp.GetComponent<Light>();
    lamp.GetComponent<LightEffect>()->Play(false);
    RunFrames();
    EXPECT_NEAR(light.Intensity(), 2, 0.001f);
    RunSeconds(0.5f);
    // The amplitude is a share of the intensity: 2 + 1 * 2 = 4, where a plain sum would give 3.
    EXPECT_NEAR(light.Intensity(), 4, 0.01f);
    RunSeconds(0.5f);
    EXPECT_NEAR(light.Intensity(), 2, 0.01f);
    EXPECT_TRUE(lamp.GetComponent<LightEffect>()->IsPlaying());
}

} // namespace
} // namespace framework
