/*
 * Numbers the kinds of vibration, with gaps between groups. NONE is zero, and
 * VibrationsController::Vibrate plays nothing for it.
 */
#pragma once

#include "prelude.h"

namespace foundation {

enum class EVibrationId {
    NONE = 0,
    SELECTION = 10,
    SUCCESS = 21,
    WARNING = 22,
    FAILURE = 23,
    LIGHT_IMPACT = 31,
    MEDIUM_IMPACT = 32,
    HEAVY_IMPACT = 33,
    RIGID_IMPACT = 34,
    SOFT_IMPACT = 35,
};
ENGINE_ENUM(EVibrationId, NONE, SELECTION, SUCCESS, WARNING, FAILURE, LIGHT_IMPACT, MEDIUM_IMPACT, HEAVY_IMPACT,
            RIGID_IMPACT, SOFT_IMPACT)

} // namespace foundation
