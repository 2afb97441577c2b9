#pragma once

#include "prelude.h"

namespace analytics {

/// Binds the handlers that turn what happens in the game scene into analytics events.
class GameAdditionalAnalyticsInstaller final : public Installer {
public:
    void InstallBindings(Container& container) override;
};

} // namespace analytics
