/*
 * Turns the safe area, narrowed if it is too wide, into anchors as fractions of the screen.
 */
#include "engine/ui/layout/safe_area_fitter.h"

#include "engine/engine.h"
#include "engine/input/screen.h"

namespace engine {

ENGINE_REGISTER(SafeAreaFitter)

void SafeAreaFitter::Fit() {
    Rect area = Screen::SafeArea();
    if (_maxAspectRatio > 0) {
        // An area of 1000 by 800 with a limit of 1 loses (1000 - 800) / 2 = 100 on each side.
        const float margin = Math::Max(area.width - area.height * _maxAspectRatio, 0) / 2;
        area = Inset(area, {margin, 0, margin, 0});
    }
    GetRectTransform().SetAnchorMin(area.Min() / Screen::Size());
    GetRectTransform().SetAnchorMax(area.Max() / Screen::Size());
}

} // namespace engine
