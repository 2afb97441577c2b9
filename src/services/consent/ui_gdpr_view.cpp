/*
 * Adds an accept button to the privacy view: Display stores a callback and shows the view, and a
 * click runs the callback and closes the view.
 */
#include "services/consent/ui_gdpr_view.h"

#include "engine/ui/views/ui_view.h"
#include "engine/ui/widgets/button.h"

namespace services {

ENGINE_REGISTER(UIGdprView)
ENGINE_REGISTER(GdprComponentInstaller)

void UIGdprView::Display(Callback<> callback) {
    _acceptCallback = std::move(callback);
    View().Show();
}

void UIGdprView::SetButtonsInteractable(bool isInteractable) {
    UIPrivacyView::SetButtonsInteractable(isInteractable);
    _acceptButton->SetEnabled(isInteractable);
}

void UIGdprView::OnCreate() {
    UIPrivacyView::OnCreate();
    _acceptButton->Clicked.Add(this, &UIGdprView::OnAcceptClicked);
}

void UIGdprView::OnAcceptClicked() {
    // The member is emptied before the call, so a callback that calls Display again keeps its new
    // one.
    std::exchange(_acceptCallback, nullptr)();
    Close();
}

void GdprComponentInstaller::InstallBindings(Container& container) {
    container.Bind<UIGdprView>().AsInterfacesAndSelf().FromTemplate(_gdprViewTemplate).Under(*_viewsParent).Eager();
}

} // namespace services
