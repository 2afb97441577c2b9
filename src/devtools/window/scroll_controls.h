#pragma once

#include "devtools/widgets/debug_tool_behaviour.h"
#include "engine/ui/pointer/pointer_event.h"

namespace engine {
class ScrollRect;
}

namespace devtools {

class MainView;

/// Brings the bar's scroll view to rest on whole widgets. A bar shows two places at a time.
class ScrollRectSnapping final : public DebugToolBehaviour, public IEndDragHandler {
public:
    /// The resting position nearest to a normalised one, among that many places.
    static float SnapTarget(float position, int placeCount);

    void OnEndDrag(const PointerEvent&) override { Snap(); }

private:
    void OnCreate() override;
    void OnEnable() override { Snap(); }
    void OnStart() override { StartRoutine(AlignRoutine()); }
    void Snap();
    Routine SnappingRoutine();
    Routine AlignRoutine();

    float _snappingDuration = 0.1f;
    Ref<ScrollRect> _scrollRect;
    Ref<MainView> _mainView;
    RoutineHandle _snappingRoutine;

    ENGINE_COMPONENT(ScrollRectSnapping, (DebugToolBehaviour), (_snappingDuration))
};

/// Takes the scroll view beside it to the top, once its content has been laid out.
class ScrollViewLoader final : public Component {
    void OnStart() override { StartRoutine(ScrollRoutine()); }
    Routine ScrollRoutine();

    ENGINE_COMPONENT(ScrollViewLoader, (Component), ())
};

} // namespace devtools
