#pragma once

#include "devtools/window/view.h"

namespace engine {
class ScrollRect;
}

namespace devtools {

class FullView;

enum class OrientationMode { Hor, Vert };
ENGINE_ENUM(OrientationMode, Hor, Vert)

/// The bar along one edge of the screen, which borrows the on-main widgets from the full view.
class MainView final : public View {
public:
    OrientationMode Orientation() const { return _orientation; }
    bool IsReversed() const { return _isReversed; }

    void LoadWidgets();
    /// Scrolls to the first widget.
    void AlignWidgets();

    int WidgetsLen() const override;
    void ShowFull() override { SlideTo(Vector2(0)); }
    /// Leaves only the handle on the screen.
    void ShowMinimal() override { SlideTo(HidedPosition()); }
    void Hide() override { _child->SetActive(false); }

private:
    void OnCreate() override;
    Vector2 HidedPosition() const;
    void SlideTo(Vector2 target);

    Ref<Transform> _content;
    OrientationMode _orientation = OrientationMode::Hor;
    Ref<FullView> _fullView;
    /// It slides out towards its own negative axis.
    bool _isReversed = false;
    Ref<ScrollRect> _scrollRect;

    ENGINE_COMPONENT(MainView, (View), (_content, _orientation, _fullView, _isReversed, _scrollRect))
};

} // namespace devtools
