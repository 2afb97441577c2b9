/*
 * Ties the project context's connectors to its pre-install event.
 */
#include "foundation/connectors/context_connector_for_project_context.h"

#include "foundation/connectors/base_context_connector.h"

namespace foundation {

ENGINE_REGISTER(ContextConnectorForProjectContext)

void ContextConnectorForProjectContext::OnCreate() {
    // The subscription must exist before the project context installs, or its connectors miss the
    // event.
    ProjectContext::PreInstall().Add(
        this, [](ProjectContext& context) { BaseContextConnector::InitializeAllOn(context.GetObject()); });
}

} // namespace foundation
