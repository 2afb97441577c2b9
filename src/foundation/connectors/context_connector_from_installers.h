#pragma once

#include "engine/inject/context.h"
#include "foundation/connectors/base_context_connector.h"

namespace foundation {

/// Connects installers that sit on other objects. In a scene it does so before the scene's context installs.
class ContextConnectorFromInstallers final : public BaseContextConnector, public ICreatedBeforeContext {
private:
    std::vector<Ref<ComponentInstaller>> GetInstallers() const override { return _installers; }
    void AddInstallers(Context& context, const std::vector<Ref<ComponentInstaller>>& installers) const override {
        for (ComponentInstaller* installer : installers) context.AddInstaller(*installer);
    }

    std::vector<Ref<ComponentInstaller>> _installers;

    ENGINE_COMPONENT(ContextConnectorFromInstallers, (BaseContextConnector), (_installers))
};

} // namespace foundation
