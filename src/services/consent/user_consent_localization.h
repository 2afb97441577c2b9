#pragma once

#include "prelude.h"

namespace services {

/// The privacy popup's texts in one language.
struct UserConsentLanguage {
    bool IsArabic() const { return languageIso == "ar"; }
    bool IsThai() const { return languageIso == "th"; }
    bool IsHebrew() const { return languageIso == "iw-IL"; }
    bool IsHindi() const { return languageIso == "hi"; }
    /// Its description brings its own line breaks.
    bool GoesOverflow() const { return IsArabic() || IsHebrew(); }

    std::string Header() const;
    std::string Description(const std::string& companyName) const;
    std::string AcceptText() const;
    std::string TermsText() const;
    std::string PrivacyText() const;

    std::string languageIso;
    std::string GDPRHeader;
    std::string GDPRDescription;
    std::string GDPRAcceptButton;
    std::string GDPRTermsButton;
    std::string GDPRPrivacyButton;

    ENGINE_RECORD(UserConsentLanguage,
                  (languageIso, GDPRHeader, GDPRDescription, GDPRAcceptButton, GDPRTermsButton, GDPRPrivacyButton))
};

/// The privacy popup's texts in all its languages.
class UserConsentLocalization final : public Asset {
public:
    static constexpr std::string_view ENGLISH_ISO = "en-US";

    /// The exact language, else one with the same primary language, else English.
    const UserConsentLanguage& Select(std::string_view iso) const;
    void Validate() const override;

private:
    const UserConsentLanguage* Find(std::string_view iso) const;

    std::vector<UserConsentLanguage> localizations;

    ENGINE_ASSET(UserConsentLocalization, (Asset), (localizations))
};

} // namespace services
