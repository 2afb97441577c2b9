#pragma once

#include "devtools/widgets/debug_tool_behaviour.h"

namespace devtools {

class View;

// The numbers of both are stored.
enum class ScreenMode { Hided, Minimal, Full };
ENGINE_ENUM(ScreenMode, Hided, Minimal, Full)

enum class ScreenPlacing { Up, Down, Left, Right };
ENGINE_ENUM(ScreenPlacing, Up, Down, Left, Right)

/// Decides how much of the widget panel is shown and at which edge, and remembers both between runs.
class Window final : public DebugToolBehaviour {
public:
    ScreenMode CurrentScreenMode = ScreenMode::Hided;
    ScreenPlacing CurrentScreenPlacing = ScreenPlacing::Up;
    /// What closing the full view returns to.
    ScreenMode SavedScreenMode = ScreenMode::Hided;

    void Initialize();
    void SwitchMode(ScreenMode mode);
    /// The new bar appears at the next change of mode.
    void SwitchPlacing(ScreenPlacing placing);
    /// Slides the bar out, if it is in.
    void SwitchModeUp();
    /// Slides the bar in, if it is out.
    void SwitchModeDown();
    void RestoreView();

private:
    void LoadLastView();
    void SaveMode() const;
    void SavePlace() const;
    void SetHided();
    void SetMinimal();
    void SetFull();

    Ref<View> _upMainView;
    Ref<View> _downMainView;
    Ref<View> _leftMainView;
    Ref<View> _rightMainView;
    Ref<View> _fullView;
    ScreenPlacing _placingByDefault = ScreenPlacing::Up;
    ScreenMode _screenModeByDefault = ScreenMode::Minimal;
    Ref<View> _mainView;

    ENGINE_COMPONENT(Window, (DebugToolBehaviour),
                     (_upMainView, _downMainView, _leftMainView, _rightMainView, _fullView, _placingByDefault,
                      _screenModeByDefault))
};

} // namespace devtools
