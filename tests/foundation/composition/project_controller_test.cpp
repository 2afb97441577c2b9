/*
 * Checks which project settings reach the application, the graphics, the input and the log when a
 * controller is initialized. Two configs are applied in turn: one without a row for this device's
 * class, one with two such rows.
 */
#include "foundation/composition/project_controller.h"
#include "engine/input/input.h"
#include "engine/render/graphics.h"
#include "foundation/composition/project_config.h"
#include "foundation/device/device_power_detector.h"
#include "support/engine_test.h"

using namespace foundation;

using ProjectControllerTest = EngineTest;

// No detector has run here, so the device is of the class NONE.
TEST_F(ProjectControllerTest, OnlyTheFirstRowOfTheDevicesOwnClassIsApplied) {
    ASSERT_EQ(DevicePowerDetector::DevicePower(), EDevicePower::NONE);
    // The values in force are kept because the first config has only a LOW row, which must leave
    // them as they were.
    const int frameRate = application->TargetFrameRate();
    const int qualityLevel = Graphics::QualityLevel();
    Content::Define("configs/test_project.json", R"({"$type": "ProjectConfig", "_qualityData": [
        {"DevicePower": "LOW", "TargetFrameRate": 20, "QualityLevel": 3}]})");
    ProjectController(Assets::Load<ProjectConfig>("configs/test_project")).Initialize();
    EXPECT_EQ(application->TargetFrameRate(), frameRate);
    EXPECT_EQ(Graphics::QualityLevel(), qualityLevel);
    // Settings outside the rows apply even when no row matches.
    EXPECT_TRUE(Input::IsMultiTouchEnabled());
    EXPECT_EQ(Log::Filter(), ELogLevel::Exception);

    // The LOW row is passed over and the first NONE row gives 24 and 1. The second NONE row, with
    // 50 and 2, must not overwrite them.
    Content::Define("configs/test_project_rows.json", R"({"$type": "ProjectConfig", "_isMultitouchEnable": false,
        "_qualityData": [{"DevicePower": "LOW", "TargetFrameRate": 20, "QualityLevel": 3},
                         {"DevicePower": "NONE", "TargetFrameRate": 24, "QualityLevel": 1},
                         {"DevicePower": "NONE", "TargetFrameRate": 50, "QualityLevel": 2}]})");
    ProjectController(Assets::Load<ProjectConfig>("configs/test_project_rows")).Initialize();
    EXPECT_EQ(application->TargetFrameRate(), 24);
    EXPECT_EQ(Graphics::QualityLevel(), 1);
    EXPECT_FALSE(Input::IsMultiTouchEnabled());
}
