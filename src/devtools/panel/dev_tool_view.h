#pragma once

#include "prelude.h"

namespace engine {
class Canvas;
}

namespace devtools {

class DevToolConfig;

/// Receives the immediate-mode pass, and keeps touches on the developer panel from the game's canvases.
class DevToolView final : public Component {
public:
    Event<> OnGUICallback;

    void ConfigureCanvas(const DevToolConfig& config);
    void ChangeShownState(bool isShown);
    void ChangeVisible(bool isVisible);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnGUI() { OnGUICallback(); }

    Ref<Canvas> _canvas;
    Ref<GameObject> _container;
    Ref<GameObject> _inactiveContainer;
    Ref<GameObject> _activeContainer;

    ENGINE_COMPONENT(DevToolView, (Component), ())
};

} // namespace devtools
