/*
 * Connects the view's buttons and ties their enabled state to its show and hide events. OnCreate
 * subscribes the close and link buttons, then the view events, which call SetButtonsInteractable.
 * Close hides the view and fires the back signal.
 */
#include "services/consent/ui_privacy_view.h"

#include "engine/ui/flow/signals.h"
#include "engine/ui/views/ui_view.h"
#include "foundation/views/ui_buttons_extensions.h"
#include "platform/network/network.h"

namespace services {

ENGINE_REGISTER(UIPrivacyView)
ENGINE_REGISTER(PrivacyComponentInstaller)

void UIPrivacyView::SetButtonsInteractable(bool isInteractable) {
    // A copy, so that adding the link buttons leaves _closeButtons alone. Unset buttons are
    // skipped below.
    std::vector<Ref<Button>> buttons = _closeButtons;
    buttons.insert(buttons.end(), {_termsOfUseButton, _privacyPolicyButton});
    for (Button* button : buttons) {
        if (button) button->SetEnabled(isInteractable);
    }
}

void UIPrivacyView::OnCreate() {
    using foundation::UIButtonsExtensions::SubscribeButtonClick;
    SubscribeButtonClick(_closeButtons, this, &UIPrivacyView::Close);
    SubscribeButtonClick(_termsOfUseButton, this, [this] { platform::INetwork::Instance().OpenUrl(_termUrl); });
    SubscribeButtonClick(_privacyPolicyButton, this, [this] { platform::INetwork::Instance().OpenUrl(_privacyUrl); });
    foundation::UIViewEventsHandler& viewEvents = _viewEventsHandler.emplace(*_view);
    // The call is virtual, so a derived view's extra buttons follow the same events, as
    // UIGdprView's accept button does.
    viewEvents.ShowStarted.Add(this, [this] { SetButtonsInteractable(false); });
    viewEvents.ShowFinished.Add(this, [this] { SetButtonsInteractable(true); });
    viewEvents.HideStarted.Add(this, [this] { SetButtonsInteractable(false); });
}

void UIPrivacyView::Close() {
    _view->Hide();
    Signals::FireBack();
}

void PrivacyComponentInstaller::InstallBindings(Container& container) {
    container.Bind<UIPrivacyView>().AsInterfacesAndSelf().FromTemplate(_privacyViewTemplate, _viewsParentGroup).Eager();
}

} // namespace services
