/*
 * Eases a scroll view to a position where whole widgets show, and sends another to its top shortly
 * after start. Snap runs on enabling and at the end of a drag. Its routine asks MainView for the
 * axis and widget count, and SnapTarget for the goal.
 */
#include "devtools/window/scroll_controls.h"

#include "devtools/window/main_view.h"
#include "engine/ui/widgets/scroll_rect.h"

namespace devtools {

ENGINE_REGISTER(ScrollRectSnapping)
ENGINE_REGISTER(ScrollViewLoader)

namespace {

constexpr int VISIBLE_PLACES = 2;
constexpr float ALIGN_DELAY = 0.2f;
constexpr float SCROLL_DELAY = 0.1f;

} // namespace

float ScrollRectSnapping::SnapTarget(float position, int placeCount) {
    const auto steps = static_cast<float>(placeCount - VISIBLE_PLACES);
    // Two places are visible, so 5 places leave 3 steps: position 0.6 gives ceil(1.3) = 2 and
    // rests at 2/3. With 2 places or fewer there is nothing to scroll, and the division below
    // would be by zero.
    if (steps < 1) return 0;
    // A tie goes to the lower step.
    return Math::Clamp01(std::ceil(position * steps - 0.5f) / steps);
}

void ScrollRectSnapping::OnCreate() {
    _scrollRect = GetComponent<ScrollRect>();
    _mainView = GetComponentInParent<MainView>();
}

void ScrollRectSnapping::Snap() {
    _snappingRoutine.Stop();
    _snappingRoutine = StartRoutine(SnappingRoutine());
}

Routine ScrollRectSnapping::SnappingRoutine() {
    const bool isVertical = _mainView->Orientation() == OrientationMode::Vert;
    const EAxis axis = isVertical ? EAxis::Vertical : EAxis::Horizontal;
    // A horizontal bar has two rows.
    const int places =
        isVertical ? _mainView->WidgetsLen() : static_cast<int>(std::lrint(_mainView->WidgetsLen() / 2.0));
    const float start = _scrollRect->NormalizedPosition(axis);
    const float target = SnapTarget(start, places);
    for (float elapsed = 0; elapsed < _snappingDuration; elapsed += Time::Delta()) {
        _scrollRect->SetNormalizedPosition(axis, Math::Lerp(start, target, elapsed / _snappingDuration));
        co_await NextFrame();
    }
    // The loop stops short of progress 1, so the exact target is written here, also when the
    // duration is 0.
    _scrollRect->SetNormalizedPosition(axis, target);
}

Routine ScrollRectSnapping::AlignRoutine() {
    co_await Seconds(ALIGN_DELAY);
    _mainView->AlignWidgets();
}

Routine ScrollViewLoader::ScrollRoutine() {
    co_await Seconds(SCROLL_DELAY);
    GetComponent<ScrollRect>()->SetNormalizedPosition(EAxis::Vertical, 1);
}

} // namespace devtools
