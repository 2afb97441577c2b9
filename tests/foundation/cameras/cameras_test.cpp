/*
 * Checks how overlay cameras attach to a base camera as either side comes and goes. The cameras
 * are instantiated through the container, and the controller bound in it keeps track of them by id
 * and stacks them.
 */
#include "engine/render/camera.h"
#include "foundation/cameras/cameras_controller.h"
#include "support/engine_test.h"

using namespace foundation;

using CamerasTest = EngineTest;

TEST_F(CamerasTest, OverlaysJoinTheirBaseInDepthOrderWheneverItExists) {
    Container container;
    container.Bind<CamerasController>();
    container.Build();
    const CamerasController& cameras = container.Resolve<CamerasController>();
    const auto make = [&](const char* name) -> Camera& { return container.Instantiate(Assets::Load<Camera>(name)); };
    DefineTemplate("test/low", R"({"extends": "cameras/ui", "Camera": {"_depth": 3}})");

    Camera& high = make("cameras/ui");
    EXPECT_EQ(high.RenderType(), ECameraRenderType::Base);
    Camera& base = make("cameras/game");
    Camera& low = make("test/low");
    // The camera of depth 3 was made last yet stands first, so depth decides the order, not
    // creation.
    EXPECT_THAT(base.Stack(), testing::ElementsAre(&low, &high));
    EXPECT_EQ(cameras.TryGetCamera(ECameraId::UI), &high);

    base.GetObject().Destroy();
    RunFrames();
    EXPECT_FALSE(cameras.TryGetCamera(ECameraId::GAME));
    EXPECT_EQ(high.RenderType(), ECameraRenderType::Base);
    // A new base takes over the overlays that outlived the old one.
    EXPECT_THAT(make("cameras/game").Stack(), testing::ElementsAre(&low, &high));
    EXPECT_EQ(high.RenderType(), ECameraRenderType::Overlay);
}
