/*
 * Gathers installers from the templates of a resource folder.
 */
#include "foundation/connectors/context_connector_from_resources.h"

namespace foundation {

ENGINE_REGISTER(ContextConnectorFromResources)

std::vector<Ref<ComponentInstaller>> ContextConnectorFromResources::LoadInstallers(std::string_view resourcesPath) {
    try {
        // Declared inside the try, so one template that fails to load also discards the installers
        // already gathered from the others: the caller gets the whole folder or nothing.
        std::vector<Ref<ComponentInstaller>> installers;
        for (const std::string& name : Assets::TemplatesIn(resourcesPath)) {
            std::ranges::copy(Assets::Load<GameObject>(name).GetComponents<ComponentInstaller>(),
                              std::back_inserter(installers));
        }
        return installers;
    } catch (const std::exception& exception) {
        Log::Error("ContextConnectorFromResources->LoadInstallers {}", exception.what());
        return {};
    }
}

} // namespace foundation
