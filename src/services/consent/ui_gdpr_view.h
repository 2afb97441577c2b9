#pragma once

#include "services/consent/ui_privacy_view.h"

namespace services {

/// A privacy view with an accept button.
class UIGdprView final : public UIPrivacyView {
public:
    /// The callback is called at most once.
    void Display(Callback<> callback);
    void SetButtonsInteractable(bool isInteractable) override;

private:
    void OnCreate() override;
    void OnAcceptClicked();

    Ref<Button> _acceptButton;
    Callback<> _acceptCallback;

    ENGINE_COMPONENT(UIGdprView, (UIPrivacyView), (_acceptButton))
};

/// Makes and binds the UIGdprView.
class GdprComponentInstaller final : public ComponentInstaller {
public:
    void InstallBindings(Container& container) override;

private:
    Ref<Transform> _viewsParent;
    Template<UIGdprView> _gdprViewTemplate;

    ENGINE_COMPONENT(GdprComponentInstaller, (ComponentInstaller), (_viewsParent, _gdprViewTemplate))
};

} // namespace services
