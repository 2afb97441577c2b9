#pragma once

#include "prelude.h"

namespace devtools {

/// Takes the screen into the developer panel's design units.
namespace DevToolsGUIExtensions {

/// In pixels.
Rect GetSafeArea();
/// Pixels per design unit: the safe area is as high as the target screen.
Vector3 CalculateRescaleVector(Vector2 targetScreenSize);
/// In design units from the top left.
Rect CalculateSafeArea(Vector3 rescaleVector);

} // namespace DevToolsGUIExtensions

} // namespace devtools
