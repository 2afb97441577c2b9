#pragma once

#include "prelude.h"

namespace devtools {

/// Takes the screen into the developer panel's design units.
namespace DevToolsGUIExtensions {

/// The name of the style of every boxed group. Our GUI draws that style as a type, Gui::Box, rather than by name.
inline constexpr std::string_view STYLE_BOX = "Box";

/// In pixels.
Rect GetSafeArea();
/// Pixels per design unit: the safe area is as high as the target screen.
Vector3 CalculateRescaleVector(Vector2 targetScreenSize);
/// In design units from the top left.
Rect CalculateSafeArea(Vector3 rescaleVector);

} // namespace DevToolsGUIExtensions

} // namespace devtools
