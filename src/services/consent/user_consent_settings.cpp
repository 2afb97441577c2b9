/*
 * Registers the settings asset and checks what the popup cannot do without; the logos and the
 * connectivity link are not checked.
 */
#include "services/consent/user_consent_settings.h"

#include "engine/ui/graphics/sprite.h"
#include "services/consent/gdpr_window_controller.h"

namespace services {

ENGINE_REGISTER(UserConsentSettings)

void UserConsentSettings::Validate() const {
    Require(popupTemplate && !companyName.empty(), "the popup needs a template and the company's name");
    Require(termsLink.starts_with("https://") && privacyLink.starts_with("https://"), "only https links are opened");
}

} // namespace services
