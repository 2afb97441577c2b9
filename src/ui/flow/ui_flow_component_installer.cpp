/*
 * Makes the flow controller assigned in the scene available to the container, and requires it to
 * be set.
 */
#include "ui/flow/ui_flow_component_installer.h"

#include "engine/ui/flow/flow_controller.h"

namespace ui {

ENGINE_REGISTER(UIFlowComponentInstaller)

void UIFlowComponentInstaller::InstallBindings(Container& container) { container.BindInstance(_flowController); }

void UIFlowComponentInstaller::Validate() const { Require(_flowController, "_flowController is missing"); }

} // namespace ui
