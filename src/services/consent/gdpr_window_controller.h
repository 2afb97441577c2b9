#pragma once

#include "engine/ui/text/font_library.h"
#include "prelude.h"

namespace engine {
class Button;
class Image;
class Text;
} // namespace engine

namespace services {

class UserConsentSettings;
struct UserConsentLanguage;

/// The description for a legacy Hindi font, laid out beforehand for a short and for a long company name.
class HindiBlockController final : public Component {
public:
    void SetCompanyName(const std::string& name);

private:
    Ref<GameObject> shortCompanyNameBlock;
    Ref<GameObject> longCompanyNameBlock;
    Ref<Text> shortCompanyNameTextView;
    Ref<Text> longCompanyNameTextView;

    ENGINE_COMPONENT(HindiBlockController, (Component),
                     (shortCompanyNameBlock, longCompanyNameBlock, shortCompanyNameTextView, longCompanyNameTextView))
};

/// The publisher's privacy popup. It destroys itself once it is accepted.
class GDPRWindowController final : public Component {
public:
    Event<> Accepted;

    void Initialize(const UserConsentSettings& settings, const UserConsentLanguage& language);
    void Validate() const override;

private:
    void SetFont(EFont font);
    void UseThaiLayout();
    void UseLegacyHindi(const std::string& companyName);
    void OnAcceptClicked();

    Ref<Text> _headerText;
    Ref<Text> _mainText;
    Ref<Text> _termsText;
    Ref<Text> _privacyText;
    Ref<Text> _acceptText;
    Ref<Button> _acceptButton;
    Ref<Button> _termsButton;
    Ref<Button> _privacyButton;
    Ref<Image> logoImage;
    Ref<Image> vashelImage;
    EFont defaultFont = EFont::Bold;
    EFont thaiFont = EFont::Bold;
    /// A font in the legacy Hindi encoding. Without one, Hindi is shaped like any other script.
    std::optional<EFont> hindiFontChankaya;
    Ref<HindiBlockController> hindiBlockController;
    /// Optional.
    Ref<Text> isoIosText;

    ENGINE_COMPONENT(GDPRWindowController, (Component),
                     (_headerText, _mainText, _termsText, _privacyText, _acceptText, _acceptButton, _termsButton,
                      _privacyButton, logoImage, vashelImage, defaultFont, thaiFont, hindiFontChankaya,
                      hindiBlockController, isoIosText))
};

} // namespace services
