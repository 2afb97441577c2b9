#pragma once

#include "devtools/widgets/debug_tool_behaviour.h"

namespace engine {
class RectTransform;
}

namespace devtools {

/// One of the widget panel's presentations. What it shows and moves is its first child.
class View : public DebugToolBehaviour {
public:
    /// How many widgets are on main.
    virtual int WidgetsLen() const = 0;
    virtual void ShowFull() = 0;
    virtual void ShowMinimal() = 0;
    virtual void Hide() = 0;

protected:
    void OnCreate() override;
    /// Replaces the running animation. `apply` gets the progress, from 0 to 1 in real time.
    void Animate(std::function<void(float)> apply);

    Ref<GameObject> _child;
    Ref<RectTransform> _view;

private:
    Routine AnimationRoutine(std::function<void(float)> apply);

    float _animationDuration = 0.1f;
    RoutineHandle _animationRoutine;

    ENGINE_COMPONENT(View, (DebugToolBehaviour), (_animationDuration))
};

} // namespace devtools
