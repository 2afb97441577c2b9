#pragma once

#include "engine/inject/context.h"
#include "foundation/connectors/base_context_connector.h"

namespace foundation {

/// Connects the installers of every template in a folder. In a scene it does so before the scene's context installs.
class ContextConnectorFromResources final : public BaseContextConnector, public ICreatedBeforeContext {
public:
    /// A load that fails is logged, and gives none.
    static std::vector<Ref<ComponentInstaller>> LoadInstallers(std::string_view resourcesPath);

private:
    std::vector<Ref<ComponentInstaller>> GetInstallers() const override { return LoadInstallers(_resourcesPath); }
    void AddInstallers(Context& context, const std::vector<Ref<ComponentInstaller>>& installers) const override {
        for (ComponentInstaller* installer : installers) context.AddInstallerTemplate(*installer);
    }

    /// Below templates/.
    std::string _resourcesPath;

    ENGINE_COMPONENT(ContextConnectorFromResources, (BaseContextConnector), (_resourcesPath))
};

} // namespace foundation
