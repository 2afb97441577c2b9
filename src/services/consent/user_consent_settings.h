#pragma once

#include "prelude.h"

namespace engine {
class Sprite;
}

namespace services {

class GDPRWindowController;

#ifdef NDEBUG
inline constexpr bool IS_DEVELOPMENT_BUILD = false;
#else
inline constexpr bool IS_DEVELOPMENT_BUILD = true;
#endif

/// The publisher's name, links and popup, and whether the consent form is used.
class UserConsentSettings final : public Asset {
public:
    bool IgnoreCmpDate() const { return ignoreCMPDate || IS_DEVELOPMENT_BUILD; }
    void Validate() const override;

    bool isCmpEnabled = false;
    bool ignoreCMPDate = false;
    bool isUnderAgeOfConsent = false;
    std::string termsLink;
    std::string privacyLink;
    /// A page that tells whether the device is online.
    std::string connectivityCheckLink;
    std::string companyName;
    Ref<Sprite> companyLogo;
    /// Optional.
    Ref<Sprite> vashelLogo;
    Template<GDPRWindowController> popupTemplate;

    ENGINE_ASSET(UserConsentSettings, (Asset),
                 (isCmpEnabled, ignoreCMPDate, isUnderAgeOfConsent, termsLink, privacyLink, connectivityCheckLink,
                  companyName, companyLogo, vashelLogo, popupTemplate))
};

} // namespace services
