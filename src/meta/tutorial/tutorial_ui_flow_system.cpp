/*
 * Subscribes to the nodes of the flow whenever the flow controller starts, and forwards their
 * names through NodeEntered and NodeExited.
 */
#include "meta/tutorial/tutorial_ui_flow_system.h"

#include "engine/ui/flow/flow_controller.h"

namespace meta {

void TutorialUIFlowSystem::Initialize() { _flowController.Started.Add(this, &TutorialUIFlowSystem::OnFlowStarted); }

void TutorialUIFlowSystem::Dispose() { _flowController.Started.Remove(this, &TutorialUIFlowSystem::OnFlowStarted); }

void TutorialUIFlowSystem::OnFlowStarted() {
    for (FlowNode& each : _flowController.Nodes()) {
        // The flow may start more than once with the same nodes; without the removal, one entry
        // would then be reported twice.
        each.Entered.RemoveAll(this);
        each.Exited.RemoveAll(this);
        each.Entered.Add(this, [this](const FlowNode& node) { NodeEntered(node.Name()); });
        each.Exited.Add(this, [this](const FlowNode& node) { NodeExited(node.Name()); });
    }
}

} // namespace meta
