#pragma once

#include <string>

#include "prelude.h"

namespace engine {
class FlowController;
}

namespace meta {

/// Passes on the names of the nodes that the interface's flow enters and leaves.
class TutorialUIFlowSystem final : public Object, public IInitializable, public IDisposable {
public:
    Event<const std::string&> NodeEntered;
    Event<const std::string&> NodeExited;

    explicit TutorialUIFlowSystem(FlowController& flowController) : _flowController(flowController) {}

    void Initialize() override;
    void Dispose() override;

private:
    void OnFlowStarted();

    FlowController& _flowController;
};

} // namespace meta
