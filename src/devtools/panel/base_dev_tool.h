#pragma once

#include "prelude.h"

namespace devtools {

class DevToolController;

/// A tool that draws one boxed section of a tab, under its name or behind a toggle. Without a panel it does nothing.
class BaseDevTool : public Object, public IInitializable, public IDisposable {
public:
    virtual bool IsAvailable() const { return _devToolController; }
    void Initialize() override;
    void Dispose() override;

protected:
    BaseDevTool(DevToolController* controller, std::string devGroup, std::string_view devTool,
                bool isShowVisualToggle = false, bool isVisibleByDefault = true);

    /// Draws with engine::Gui.
    virtual void DrawGUI() = 0;

private:
    void OnGUIHandler();

    Ref<DevToolController> _devToolController;
    std::string _devGroup;
    std::string _devTool;
    bool _isShowVisualToggle;
    bool _isVisibleByDefault;
    bool _isVisible = false;
};

using BaseDevToolHandler = BaseDevTool;

} // namespace devtools
