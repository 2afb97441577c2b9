/*
 * Registers the asset type, whose data needs no further logic.
 */
#include "services/consent/utud_localization.h"

namespace services {

ENGINE_REGISTER(UTUDLocalizationSettings)

} // namespace services
