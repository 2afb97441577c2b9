/*
 * Chooses the components that an object context injects, either by the base class's search or from
 * the authored list.
 */
#include "foundation/connectors/configurable_object_context.h"

#include "foundation/connectors/base_context_connector.h"

namespace foundation {

ENGINE_REGISTER(ConfigurableObjectContext)

void ConfigurableObjectContext::GetInjectableComponents(std::vector<Ref<Component>>& components) {
    // Comes before both branches; a connector that has already run returns at once.
    if (_checkRuntimeConnectors) BaseContextConnector::InitializeAllOn(GetObject());
    if (_injectInChildrenComponents) return ObjectContext::GetInjectableComponents(components);
    std::ranges::copy(_componentsToInjections, std::back_inserter(components));
}

} // namespace foundation
