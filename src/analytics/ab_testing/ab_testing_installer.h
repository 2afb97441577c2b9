#pragma once

#include "prelude.h"

namespace analytics {

/// Binds what keeps track of the player's A/B-test group.
class ABTestingInstaller final : public Installer {
public:
    void InstallBindings(Container& container) override;
};

} // namespace analytics
