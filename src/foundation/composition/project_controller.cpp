/*
 * Copies the authored project settings into the engine's shared input, frame rate, quality and log
 * state.
 */
#include "foundation/composition/project_controller.h"

#include "engine/input/input.h"
#include "engine/render/graphics.h"
#include "engine/system/application.h"
#include "foundation/composition/project_config.h"
#include "foundation/device/device_power_detector.h"

namespace foundation {

void ProjectController::Initialize() {
    Input::SetMultiTouchEnabled(_config.IsMultitouchEnable());
    Input::SetSimulateMouseWithTouches(_config.SimulateMouseWithTouches());
    // DevicePower() is NONE until a DevicePowerDetector has been built, so that has to happen
    // first. Without a row for the class, the frame rate and quality level stay as they are.
    if (const auto quality = _config.TryGetQualityData(DevicePowerDetector::DevicePower())) {
        Application::Current().SetTargetFrameRate(quality->TargetFrameRate);
        Graphics::SetQualityLevel(quality->QualityLevel);
    }
    Log::SetFilter(_config.LogType());
}

bool ProjectController::IsDevMode() const { return _config.IsDevMode(); }

} // namespace foundation
