/*
 * Checks when a vibration reaches the motor, using a fake that records what it is told to play.
 */
#include "engine/system/preferences.h"
#include "foundation/haptics/vibrations_controller.h"
#include "foundation/haptics/vibrations_wrapper.h"
#include "support/engine_test.h"

using namespace foundation;

namespace {

struct FakeMotor final : IVibrationsWrapper {
    bool IsSupported() const override { return true; }
    bool IsHapticsSupported() const override { return true; }
    void Haptic(EVibrationId id) override { played.push_back(id); }

    std::vector<EVibrationId> played;
};

} // namespace

using VibrationsTest = EngineTest;

TEST_F(VibrationsTest, OnlyAStoredOneSwitchesThemOn) {
    // Only a stored 1 means on. The 2 here switches vibrations off, so the WARNING below is not
    // played.
    Preferences::SetInt("vibrations_on", 2);
    const VibrationsConfig config;
    VibrationsData data(true);
    FakeMotor motor;
    VibrationsController vibrations(config, data, &motor);
    vibrations.Vibrate(EVibrationId::WARNING);
    vibrations.SetVibrationEnabled(true);
    // NONE is not passed on even while vibrations are on.
    vibrations.Vibrate(EVibrationId::NONE);
    vibrations.Vibrate(EVibrationId::SUCCESS);
    EXPECT_THAT(motor.played, testing::ElementsAre(EVibrationId::SUCCESS));
    // Switching on also replaced the stored 2.
    EXPECT_EQ(Preferences::GetInt("vibrations_on"), 1);
}
