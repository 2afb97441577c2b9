#pragma once

#include "prelude.h"

namespace engine {
class FlowController;
} // namespace engine

namespace ui {

/// Binds the controller of the scene's flow graph.
class UIFlowComponentInstaller final : public ComponentInstaller {
public:
    void InstallBindings(Container& container) override;
    void Validate() const override;

private:
    Ref<FlowController> _flowController;

    ENGINE_COMPONENT(UIFlowComponentInstaller, (ComponentInstaller), (_flowController))
};

} // namespace ui
