/*
 * Connects the settings screen's controls to the services behind them. A click on a toggle changes
 * the service, and the service's changed event then updates the toggle, so the toggles show the
 * service's state and not the click. Each enable reads the states again and decides which optional
 * buttons are visible. The installer creates the screen from its template.
 */
#include "ui/settings/ui_settings_view.h"

#include "engine/ui/flow/signals.h"
#include "engine/ui/text/text.h"
#include "engine/ui/views/ui_view.h"
#include "foundation/build_info/build_version_handler.h"
#include "foundation/effects/fx_manager.h"
#include "foundation/haptics/vibrations_controller.h"
#include "foundation/sounds/sfx_manager.h"
#include "foundation/views/ui_buttons_extensions.h"
#include "services/consent/consent_provider.h"
#include "services/purchases/iap_manager.h"
#include "services/rate_us/rate_us.h"
#include "ui/settings/ui_setting_toggle.h"

namespace ui {

namespace {

constexpr const char* PLACEMENT = "settings_view";

} // namespace

ENGINE_REGISTER(UISettingsView)
ENGINE_REGISTER(SettingsComponentInstaller)

void UISettingsView::Construct(foundation::VibrationsController& vibrationsController, foundation::FXManager& fxManager,
                               foundation::SFXManager& sfxManager, services::RateUs& rateUs,
                               services::IAPManager& iapManager, services::IConsentProvider& consentProvider) {
    _vibrationsController = vibrationsController;
    _fxManager = fxManager;
    _sfxManager = sfxManager;
    _rateUs = rateUs;
    _iapManager = iapManager;
    _consentProvider = consentProvider;
}

void UISettingsView::Validate() const {
    Require(_view && _soundSetting && _vibroSettings && _versionText, "a part of the screen is missing");
    Require(_rateUsButton && _restorePurchasesButton && _gdprButton && _consentButton, "a button is missing");
}

void UISettingsView::OnCreate() {
    _versionText->SetText(foundation::BuildVersionHandler::PrettyVersion());
    foundation::UIButtonsExtensions::SubscribeButtonClick(_closeButtons, this, &UISettingsView::Close);
    // Asks for the opposite of what the toggle shows. While it is on, a click calls
    // SetSoundsEnabled(false), and the look changes only when SoundsEnabledChanged calls
    // SetActive(false).
    _soundSetting->Clicked.Add(this, [this] { _sfxManager->SetSoundsEnabled(!_soundSetting->IsActive()); });
    _vibroSettings->Clicked.Add(this,
                                [this] { _vibrationsController->SetVibrationEnabled(!_vibroSettings->IsActive()); });
    _rateUsButton->Clicked.Add(this, [this] { _rateUs->Request(PLACEMENT); });
    _restorePurchasesButton->Clicked.Add(this, [this] { _iapManager->TryRestorePurchases(PLACEMENT); });
    _gdprButton->Clicked.Add(this, [this] { _consentProvider->ShowGdprForExistsUser(); });
    _consentButton->Clicked.Add(this, [this] { _consentProvider->ShowConsentForExistsUser(); });

    // The toggles themselves are the receivers, so a change made outside this screen shows on them
    // too.
    _vibrationsController->VibrationEnabledChanged.Add(_vibroSettings.Get(), &UISettingToggle::SetActive);
    _sfxManager->SoundsEnabledChanged.Add(_soundSetting.Get(), &UISettingToggle::SetActive);
}

// The events report only changes, so the current values must be fetched here; until then a toggle
// holds its default, off.
void UISettingsView::OnEnable() {
    _soundSetting->SetActive(_sfxManager->IsSoundsEnabled());
    const bool canVibrate = _vibrationsController->IsSupport();
    // Without vibration support the whole toggle is hidden, and its state is left as it was.
    _vibroSettings->GetObject().SetActive(canVibrate);
    if (canVibrate) _vibroSettings->SetActive(_vibrationsController->IsEnabled());

    _restorePurchasesButton->GetObject().SetActive(false);
    // Asked again on each enable, so the button is gone the next time the screen opens after a
    // rating.
    _rateUsButton->GetObject().SetActive(_rateUs->CanShow() && !_rateUs->WasRated());
    _gdprButton->GetObject().SetActive(_consentProvider->IsGdprSupported());
    _consentButton->GetObject().SetActive(_consentProvider->IsConsentSupported());
}

// The view is hidden directly before the back signal goes out.
void UISettingsView::Close() {
    _view->Hide();
    Signals::FireBack();
}

// Eager, so the screen doesn't wait for another object to ask for it.
void SettingsComponentInstaller::InstallBindings(Container& container) {
    container.Bind<UISettingsView>().AsInterfacesAndSelf().FromTemplate(_viewTemplate, _viewsParentGroup).Eager();
}

// Only the template is required here; the parent group isn't checked.
void SettingsComponentInstaller::Validate() const { Require(_viewTemplate, "_viewTemplate is missing"); }

} // namespace ui
