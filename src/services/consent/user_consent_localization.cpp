/*
 * Picks the popup's language and prepares its texts for display. Select relies on Find, which
 * prefers an exact code over a shared primary language, and otherwise falls back to English. The
 * text methods trim the authored strings; long link captions get a line break, and an Arabic
 * description gets breaks around the company name. Lengths are counted in UTF-8 characters, while
 * positions are byte offsets.
 */
#include "services/consent/user_consent_localization.h"

#include "engine/core/format.h"

namespace services {

ENGINE_REGISTER(UserConsentLocalization)

namespace {

constexpr std::string_view PLACEHOLDER_COMPANY = "<companyname>";
constexpr size_t LONG_LINK = 18;
constexpr size_t LONG_COMPANY_NAME = 12;

// UTF-8 continuation bytes have the form 10xxxxxx; other bytes begin a character.
bool StartsCharacter(char byte) { return (byte & 0xC0) != 0x80; }

size_t CountCharacters(std::string_view text) { return std::ranges::count_if(text, StartsCharacter); }

std::string_view PrimaryLanguage(std::string_view iso) {
    // Without a hyphen find gives npos, and substr keeps the whole code. A device's he-il becomes
    // iw and so matches iw-IL.
    const std::string_view primary = iso.substr(0, iso.find('-'));
    // Hebrew has two codes, and systems differ on which they report.
    return primary == "he" ? "iw" : primary;
}

std::string BreakIfLong(const std::string& link) {
    std::string text(Trim(link));
    const size_t space = text.rfind(' ');
    // Only the last space is replaced: "Terms and Conditions", 20 characters, breaks before
    // "Conditions".
    if (CountCharacters(text) >= LONG_LINK && space != std::string::npos) text[space] = '\n';
    return text;
}

/// Breaks the line one character before the position, if there is one.
void BreakBefore(std::string& text, size_t position) {
    if (position == std::string::npos || position == 0) return;
    do --position;
    while (position > 0 && !StartsCharacter(text[position]));
    text.insert(position, 1, '\n');
}

/// The lines stay in reading order, since the text engine lays right-to-left scripts out itself.
std::string BreakArabic(std::string text, const std::string& companyName) {
    // The break lands before the space in front of the name, and the last Replace drops that
    // space: "by Name" becomes "by\n Name", then "by\nName".
    if (!companyName.empty()) BreakBefore(text, text.find(companyName));
    const size_t name = text.rfind(companyName);
    if (CountCharacters(companyName) >= LONG_COMPANY_NAME && name != std::string::npos) {
        text.insert(name + companyName.size(), 1, '\n');
    }
    BreakBefore(text, text.find("\u0637"));
    return Replace(text, "\n ", "\n");
}

} // namespace

std::string UserConsentLanguage::Header() const { return std::string(Trim(GDPRHeader)); }

std::string UserConsentLanguage::Description(const std::string& companyName) const {
    const std::string text = Replace(Trim(GDPRDescription), PLACEHOLDER_COMPANY, companyName);
    return IsArabic() ? BreakArabic(text, companyName) : text;
}

std::string UserConsentLanguage::AcceptText() const { return std::string(Trim(GDPRAcceptButton)); }

std::string UserConsentLanguage::TermsText() const { return BreakIfLong(GDPRTermsButton); }

std::string UserConsentLanguage::PrivacyText() const { return BreakIfLong(GDPRPrivacyButton); }

const UserConsentLanguage& UserConsentLocalization::Select(std::string_view iso) const {
    if (const UserConsentLanguage* language = Find(iso)) return *language;
    Log::Error("[Pelcor User Consent Manager] Can't find language with iso {}!", iso);
    // Checks for English before the pointer below is dereferenced.
    Validate();
    return *Find(ENGLISH_ISO);
}

void UserConsentLocalization::Validate() const { Require(Find(ENGLISH_ISO), "English is needed to fall back on"); }

const UserConsentLanguage* UserConsentLocalization::Find(std::string_view iso) const {
    for (const UserConsentLanguage& language : localizations) {
        if (EqualsIgnoreCase(language.languageIso, iso)) return &language;
    }
    // A second pass, so that an exact match further down wins over an earlier relative: pt-BR must
    // not get pt-PT.
    for (const UserConsentLanguage& language : localizations) {
        if (EqualsIgnoreCase(PrimaryLanguage(language.languageIso), PrimaryLanguage(iso))) return &language;
    }
    return nullptr;
}

} // namespace services
