/*
 * Derives the panel's scale and safe area from the screen's current pixel measures.
 */
#include "devtools/panel/dev_tools_gui_extensions.h"

#include "engine/input/screen.h"

namespace devtools {

Rect DevToolsGUIExtensions::GetSafeArea() { return Screen::SafeArea(); }

Vector3 DevToolsGUIExtensions::CalculateRescaleVector(Vector2 targetScreenSize) {
    // A safe height of 1200 px over 600 units gives 2 pixels per unit, on both axes alike.
    const float scale = GetSafeArea().height / targetScreenSize.y;
    return {scale, scale, 1};
}

Rect DevToolsGUIExtensions::CalculateSafeArea(Vector3 rescaleVector) {
    const Rect safe = GetSafeArea();
    // The screen's y runs up from the bottom: a height of 1300 with the safe top at 1240 leaves 60
    // px above.
    const float topInset = Screen::Size().y - safe.Max().y;
    const Vector2 corner = Vector2(safe.x, topInset) / rescaleVector.x;
    return {corner.x, corner.y, (safe.Max().x - corner.x) / rescaleVector.x,
            (safe.height + topInset - corner.y) / rescaleVector.y};
}

} // namespace devtools
