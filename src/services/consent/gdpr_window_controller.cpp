/*
 * Fills the privacy popup with the publisher's logos and the texts of the player's language, then
 * wires its buttons. Hindi with a legacy font and Thai each adjust the finished default layout.
 * Accepting destroys the window and raises Accepted, while the terms and privacy buttons open
 * links and leave it open.
 */
#include "services/consent/gdpr_window_controller.h"

#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"
#include "platform/network/network.h"
#include "services/consent/unicode_to_kruti.h"
#include "services/consent/user_consent_localization.h"
#include "services/consent/user_consent_settings.h"

namespace services {

ENGINE_REGISTER(HindiBlockController)
ENGINE_REGISTER(GDPRWindowController)

void HindiBlockController::SetCompanyName(const std::string& name) {
    // The size is in bytes, not letters: 11 bytes still count as short and 12 as long, and a
    // letter outside ASCII may take several.
    const bool isShort = name.size() < 12;
    shortCompanyNameBlock->SetActive(isShort);
    longCompanyNameBlock->SetActive(!isShort);
    (isShort ? shortCompanyNameTextView : longCompanyNameTextView)->SetText(name);
}

void GDPRWindowController::Initialize(const UserConsentSettings& settings, const UserConsentLanguage& language) {
    logoImage->SetSprite(settings.companyLogo);
    vashelImage->SetSprite(settings.vashelLogo);
    // The second logo is optional; without a sprite its image is hidden.
    vashelImage->GetObject().SetActive(settings.vashelLogo);
    if (isoIosText && IS_DEVELOPMENT_BUILD) isoIosText->GetObject().SetActive(false);

    _headerText->SetText(language.Header());
    _mainText->SetText(language.Description(settings.companyName));
    _mainText->SetWrap(!language.GoesOverflow());
    _termsText->SetText(language.TermsText());
    _privacyText->SetText(language.PrivacyText());
    _acceptText->SetText(language.AcceptText());
    // The default font comes first because the language steps below replace it. They must also
    // follow the SetText calls, as the Hindi step reads the texts back to convert them.
    SetFont(defaultFont);
    if (language.IsHindi() && hindiFontChankaya) UseLegacyHindi(settings.companyName);
    if (language.IsThai()) UseThaiLayout();

    _acceptButton->Clicked.Add(this, &GDPRWindowController::OnAcceptClicked);
    // The handler keeps a reference to the settings and reads the link at the click, so the
    // settings must outlive the window.
    _termsButton->Clicked.Add(this, [&settings] { platform::INetwork::Instance().OpenUrl(settings.termsLink); });
    _privacyButton->Clicked.Add(this, [&settings] { platform::INetwork::Instance().OpenUrl(settings.privacyLink); });
}

void GDPRWindowController::Validate() const {
    // UseLegacyHindi uses the block without a check of its own, so a prefab with the font but no
    // block must be refused here.
    Require(!hindiFontChankaya || hindiBlockController, "a legacy Hindi font needs its block");
}

void GDPRWindowController::SetFont(EFont font) {
    for (const Ref<Text>& text : {_headerText, _mainText, _termsText, _privacyText, _acceptText}) text->SetFont(font);
}

void GDPRWindowController::UseThaiLayout() {
    SetFont(thaiFont);
    for (const Ref<Text>& text : {_headerText, _acceptText, _termsText, _privacyText}) text->SetFontSize(80);
    _mainText->SetFontSize(60);
}

void GDPRWindowController::UseLegacyHindi(const std::string& companyName) {
    SetFont(*hindiFontChankaya);
    // The main text is left out because the block, with its description laid out beforehand, takes
    // its place below. The others are converted in place, so this must run only once on them.
    for (const Ref<Text>& text : {_headerText, _termsText, _privacyText, _acceptText}) {
        text->SetText(UnicodeToKruti::Convert(text->GetText()));
    }
    hindiBlockController->GetObject().SetActive(true);
    hindiBlockController->SetCompanyName(companyName);
    _mainText->GetObject().SetActive(false);
}

void GDPRWindowController::OnAcceptClicked() {
    GetObject().Destroy();
    Accepted();
}

} // namespace services
