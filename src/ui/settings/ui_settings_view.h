/*
 * Declares the settings screen and the installer that creates it. The screen works with two groups
 * of references: its own parts, which the ENGINE_COMPONENT line lists, and the services, which
 * Construct receives. The installer holds the template for the screen.
 */
#pragma once

#include "prelude.h"

namespace engine {
class Button;
class Text;
class UIView;
} // namespace engine

namespace foundation {
class FXManager;
class SFXManager;
class VibrationsController;
} // namespace foundation

namespace services {
class IAPManager;
class IConsentProvider;
class RateUs;
} // namespace services

namespace ui {

class UISettingToggle;

/// The settings screen. It keeps nothing: the services own the switches, and it mirrors them.
class UISettingsView final : public Component {
public:
    // Takes references, so all six services have to exist before the screen is constructed.
    // ShadowTarget, by contrast, takes a pointer and copes with null.
    void Construct(foundation::VibrationsController& vibrationsController, foundation::FXManager& fxManager,
                   foundation::SFXManager& sfxManager, services::RateUs& rateUs, services::IAPManager& iapManager,
                   services::IConsentProvider& consentProvider);
    void Validate() const override;

private:
    void OnCreate() override;
    // An instance that comes from a pool is enabled before it is injected, so the service
    // references can still be null at that moment.
    void OnEnable() override;
    void Close();

    Ref<UIView> _view;
    std::vector<Ref<Button>> _closeButtons;
    Ref<UISettingToggle> _soundSetting;
    Ref<UISettingToggle> _vibroSettings;
    Ref<Button> _rateUsButton;
    Ref<Button> _restorePurchasesButton;
    Ref<Button> _gdprButton;
    Ref<Button> _consentButton;
    Ref<Text> _versionText;

    Ref<foundation::VibrationsController> _vibrationsController;
    /// Not used: the screen has no effects of its own.
    Ref<foundation::FXManager> _fxManager;
    Ref<foundation::SFXManager> _sfxManager;
    Ref<services::RateUs> _rateUs;
    Ref<services::IAPManager> _iapManager;
    Ref<services::IConsentProvider> _consentProvider;

    // The six injected services stay out of this list, which runs from _view to _versionText.
    ENGINE_COMPONENT(UISettingsView, (Component),
                     (_view, _closeButtons, _soundSetting, _vibroSettings, _rateUsButton, _restorePurchasesButton,
                      _gdprButton, _consentButton, _versionText))
};

/// Creates the settings screen.
class SettingsComponentInstaller final : public ComponentInstaller {
public:
    void InstallBindings(Container& container) override;
    void Validate() const override;

private:
    Template<UISettingsView> _viewTemplate;
    std::string _viewsParentGroup;

    ENGINE_COMPONENT(SettingsComponentInstaller, (ComponentInstaller), (_viewTemplate, _viewsParentGroup))
};

} // namespace ui
