#pragma once

#include "prelude.h"

namespace engine {
class FlowController;
}

namespace analytics {

/// Reports each node of the flow graph that is entered or left.
class UIFlowAnalyticsHandler final : public Object, public IInitializable, public IDisposable {
public:
    explicit UIFlowAnalyticsHandler(FlowController& flowController);

    void Initialize() override;
    void Dispose() override;

private:
    void OnFlowStarted();

    Ref<FlowController> _flowController;
};

} // namespace analytics
