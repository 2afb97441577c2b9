#include "framework/effects/light_effect.h"

#include "engine/render/light.h"
#include "support/engine_test.h"

namespace framework {
namespace {

using LightEffectTest = EngineTest;

TEST_F(LightEffectTest, FadesInAndGoesDarkWhenStopped) {
    GameObject& lamp = Spawn(R"({"Light": {}, "LightEffect": {"m_Intensity": 2, "m_PlayOnAwake": true}})");
    const Light& light = *lamp.GetComponent<Light>();
    RunSeconds(0.25f);
    EXPECT_NEAR(light.Intensity(), 1, 0.1f);
    RunSeconds(1);
    EXPECT_EQ(light.Intensity(), 2);
    lamp.GetComponent<LightEffect>()->Stop(false);
    RunFrames();
    EXPECT_FALSE(light.IsEnabled());
}

TEST_F(LightEffectTest, APulseShorterThanAFrameIsSeenAndGoesOutByItself) {
    GameObject& flash = Spawn(R"({"Light": {},
        "LightEffect": {"m_FadeOutTime": 0.01, "m_Pulse": {"Enabled": true, "Duration": 0.01}}})");
    const Light& light = *flash.GetComponent<Light>();
    for (int shot = 0; shot < 2; ++shot) {
        EXPECT_FALSE(light.IsEnabled());
        flash.GetComponent<LightEffect>()->Play(false);
        RunFrames();
        EXPECT_TRUE(light.IsEnabled() && light.Intensity() == 1);
        RunFrames();
    }
}

} // namespace
} // namespace framework
