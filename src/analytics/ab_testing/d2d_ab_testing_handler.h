#pragma once

#include "analytics/ab_testing/ab_testing_controller.h"

namespace analytics {

/// Mirrors the player's test and group in DevToDev's user card.
class D2DABTestingHandler final : public Object, public IInitializable, public IDisposable {
public:
    explicit D2DABTestingHandler(ABTestingController& controller) : _abTestingController(controller) {}

    void Initialize() override;
    void Dispose() override { _abTestingController.DataUpdated.RemoveAll(this); }

private:
    ABTestingController& _abTestingController;
};

} // namespace analytics
