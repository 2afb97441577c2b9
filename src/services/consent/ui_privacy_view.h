#pragma once

#include "foundation/views/ui_view_events_handler.h"

namespace engine {
class Button;
class UIView;
} // namespace engine

namespace services {

/// A screen with links to the terms of use and the privacy policy. Its buttons work only while it is fully shown.
class UIPrivacyView : public Component {
public:
    UIView& View() const { return *_view; }
    virtual void SetButtonsInteractable(bool isInteractable);

protected:
    void OnCreate() override;
    void Close();

private:
    Ref<UIView> _view;
    std::vector<Ref<Button>> _closeButtons;
    Ref<Button> _termsOfUseButton;
    Ref<Button> _privacyPolicyButton;
    std::string _privacyUrl;
    std::string _termUrl;
    std::optional<foundation::UIViewEventsHandler> _viewEventsHandler;

    ENGINE_COMPONENT(UIPrivacyView, (Component),
                     (_view, _closeButtons, _termsOfUseButton, _privacyPolicyButton, _privacyUrl, _termUrl))
};

/// Makes and binds the UIPrivacyView.
class PrivacyComponentInstaller final : public ComponentInstaller {
public:
    void InstallBindings(Container& container) override;

private:
    std::string _viewsParentGroup;
    Template<UIPrivacyView> _privacyViewTemplate;

    ENGINE_COMPONENT(PrivacyComponentInstaller, (ComponentInstaller), (_viewsParentGroup, _privacyViewTemplate))
};

} // namespace services
