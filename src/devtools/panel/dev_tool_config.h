/*
 * Holds the settings that DevToolController reads when it initialises and draws, and that
 * DevToolView reads to lay out its touch blockers. The four state getters go through StartState,
 * so one of the two VisibleConfig records answers them all. The rectangles and the scroll width
 * share one unit, fixed by _targetScreenSize.
 */
#pragma once

#include "prelude.h"

namespace devtools {

/// The state in which the developer panel starts.
struct VisibleConfig {
    // When false, the panel is off and no tap brings it back, whatever the other flags say.
    bool _isActive = true;
    bool _isVisible = false;
    // Read again whenever the hidden panel is revealed: when false, only the top bar can return.
    bool _isGuiActive = true;
    bool _isShownTopBar = true;

    ENGINE_RECORD(VisibleConfig, (_isActive, _isVisible, _isGuiActive, _isShownTopBar))
};

/// The developer panel's layout and start state. Rectangles are in design units from the top left.
class DevToolConfig final : public Asset {
public:
    bool IsActive() const { return StartState()._isActive; }
    bool IsVisible() const { return StartState()._isVisible; }
    bool IsGuiActive() const { return StartState()._isGuiActive; }
    bool IsShownTopBar() const { return StartState()._isShownTopBar; }
    bool UseSafeArea() const { return _useSafeArea; }
    Vector2 TargetScreenSize() const { return _targetScreenSize; }
    const Rect& ShowButtonAreaRect() const { return _showButtonAreaRect; }
    const Rect& AreaRect() const { return _areaRect; }
    float AreaScrollWidth() const { return _areaScrollWidth; }
    const Rect& TopAreaRect() const { return _topAreaRect; }
    bool AppDataDevTool() const { return _appDataDevTool; }
    bool AppScenesDevTool() const { return _appScenesDevTool; }

    void Validate() const override;

private:
    const VisibleConfig& StartState() const;

    VisibleConfig _visibleConfig;
    /// For a developer's own machine, as opposed to a phone.
    VisibleConfig _editorVisibleConfig;
    bool _useSafeArea = true;
    Vector2 _targetScreenSize{400, 600};
    // Shares its corner with _areaRect, so the open panel lies over its own button.
    Rect _showButtonAreaRect{10, 40, 80, 30};
    Rect _areaRect{10, 40, 240, 500};
    float _areaScrollWidth = 230;
    // Ends at 10 + 30 = 40, where the panel's area begins.
    Rect _topAreaRect{10, 10, 200, 30};
    bool _appDataDevTool = true;
    bool _appScenesDevTool = true;

    ENGINE_ASSET(DevToolConfig, (),
                 (_visibleConfig, _editorVisibleConfig, _useSafeArea, _targetScreenSize, _showButtonAreaRect, _areaRect,
                  _areaScrollWidth, _topAreaRect, _appDataDevTool, _appScenesDevTool))
};

} // namespace devtools
