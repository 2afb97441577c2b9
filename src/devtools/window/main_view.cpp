#include "devtools/window/main_view.h"

#include "devtools/widgets/debug_widgets.h"
#include "devtools/window/full_view.h"
#include "engine/ui/widgets/scroll_rect.h"

namespace devtools {

ENGINE_REGISTER(MainView)

// The widgets keep their local pose rather than their world one: the bar's layout places them, and the full view
// they come from may be scaled to nothing, which leaves no world pose to keep.
void MainView::LoadWidgets() {
    for (const Widget* widget : _fullView->GetActiveOnMainWidgets())
        widget->GetTransform().SetParent(_content, EKeep::LocalPose);
}

void MainView::AlignWidgets() {
    if (_orientation == OrientationMode::Vert) return _scrollRect->SetNormalizedPosition(EAxis::Vertical, 1);
    _scrollRect->SetNormalizedPosition(EAxis::Horizontal, 0);
}

int MainView::WidgetsLen() const { return _fullView->WidgetsLen(); }

void MainView::OnCreate() {
    View::OnCreate();
    _view->SetAnchoredPosition(HidedPosition());
}

Vector2 MainView::HidedPosition() const {
    const Vector2 travel = _isReversed ? -_view->Size() : _view->Size();
    return _orientation == OrientationMode::Vert ? Vector2(travel.x, 0) : Vector2(0, travel.y);
}

void MainView::SlideTo(Vector2 target) {
    _child->SetActive(true);
    LoadWidgets();
    Animate([this, target, start = _view->AnchoredPosition()](float progress) {
        _view->SetAnchoredPosition(Math::Lerp(start, target, progress));
    });
}

} // namespace devtools
