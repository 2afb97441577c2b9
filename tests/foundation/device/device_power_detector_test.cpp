/*
 * Checks how the power class of a device is worked out from its memory, shader level, texture
 * formats, power saving and system level. A fake device answers with a set of facts that the test
 * swaps before each initialization, and the resulting class is read from the detector's static
 * state.
 */
#include "foundation/device/device_power_detector.h"

#include "foundation/device/device_power_detector_config.h"
#include "platform/device/device_bridge.h"
#include "support/engine_test.h"

using namespace foundation;

namespace {

// The defaults describe a device of the class HIGH, so a case needs to name only the facts that
// pull it down.
struct Facts {
    int memory = 8000;
    int shaderLevel = 50;
    bool hasFormats = true;
    /// Empty when the system does not answer.
    std::optional<bool> savesPower = false;
    std::optional<int> sdkLevel = 33;
};

struct FakeDevice final : platform::IDeviceBridge {
    bool IsTool() const override { return false; }
    int SystemMemory() const override { return facts.memory; }
    int ShaderLevel() const override { return facts.shaderLevel; }
    bool SupportsTextureFormat(std::string_view) const override { return facts.hasFormats; }
    // On an empty optional, value() throws std::bad_optional_access. That is how the fake plays a
    // query that fails.
    bool IsPowerSaveMode() const override { return facts.savesPower.value(); }
    int SdkLevel() const override { return facts.sdkLevel.value(); }
    std::string Language() const override { return "en"; }
    std::string Country() const override { return {}; }

    Facts facts;
};

} // namespace

using DevicePowerTest = EngineTest;

TEST_F(DevicePowerTest, EachIndicatorCanLowerTheClassAndAFailingOneDoesNot) {
    using enum EDevicePower;
    // A level of 21 lowers the class but 0 does not, so 0 is not taken for a very old system. The
    // last case makes both optional queries throw, and the remaining indicators still give HIGH.
    const std::pair<Facts, EDevicePower> cases[] = {
        {{}, HIGH},
        {{.memory = 2000}, MEDIUM},
        {{.memory = 1000}, LOW},
        {{.shaderLevel = 35}, MEDIUM},
        {{.hasFormats = false}, MEDIUM},
        {{.savesPower = true}, MEDIUM},
        {{.sdkLevel = 21}, LOW},
        {{.sdkLevel = 0}, HIGH},
        {{.savesPower = {}, .sdkLevel = {}}, HIGH},
    };
    // No class is reached before a detector exists. Constructing one is enough to change that,
    // without a call to Initialize.
    EXPECT_FALSE(DevicePowerDetector::Reaches(LOW));
    FakeDevice device;
    DevicePowerDetector detector(Assets::Load<DevicePowerDetectorConfig>("configs/foundation/device_power"), device);
    EXPECT_TRUE(DevicePowerDetector::Reaches(LOW));
    // NONE is not a class that can be reached, even though a known class is now set.
    EXPECT_FALSE(DevicePowerDetector::Reaches(NONE));
    for (const auto& [facts, expected] : cases) {
        device.facts = facts;
        detector.Initialize();
        EXPECT_EQ(DevicePowerDetector::DevicePower(), expected) << "case " << &facts - &cases[0].first;
    }
    // Only the last case logs anything: two entries for each of its two failing queries.
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("DeviceAbilitiesDetector->IsLowPowerModeEnabled", testing::_,
                                                   "DevicePowerDetector->GetSDKLevel", testing::_));
}
