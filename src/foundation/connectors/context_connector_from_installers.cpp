/*
 * Registers the connector that passes on an authored list of installers.
 */
#include "foundation/connectors/context_connector_from_installers.h"

namespace foundation {

ENGINE_REGISTER(ContextConnectorFromInstallers)

} // namespace foundation
