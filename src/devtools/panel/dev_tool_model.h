#pragma once

#include "prelude.h"

namespace devtools {

/// The developer panel's state.
struct DevToolModel : Object {
    bool IsActive = false;
    bool IsVisible = false;
    bool IsGuiActive = false;
    bool IsGuiShown = false;
    bool IsShowTopBar = false;
    bool IsUseSafeArea = false;
    /// The unscaled time after which the close buttons respond.
    float SwitchShownModeTime = 0;
    Vector3 RescaleVector{1};
    Rect FullPanelArea;
    Rect SafeArea;
    Vector2 CurrentScrollPosition{0};
    int CurrentTabIndex = -1;
    std::vector<std::string> TabsTexts;
};

} // namespace devtools
