#pragma once

#include "foundation/views/ui_view_events_handler.h"

namespace engine {
class Button;
class Slider;
class UIView;
} // namespace engine

namespace services {

class RateUs;

/// The popup in which the player picks a number of stars. The flow graph opens it on the signal common/rateus.
class UIRateUsView final : public Component {
public:
    void Construct(RateUs& rateUs);

private:
    void OnStart() override;
    void OnRequested(const std::string& placement);
    void OnShowStarted();
    void OnRateClicked();
    void OnCloseClicked();
    void SetStars(float value);
    void EnableButtons(bool isEnabled);
    void Close();

    Ref<UIView> _view;
    Ref<Button> _rateButton;
    std::vector<Ref<Button>> _closeButtons;
    Ref<Slider> _rateSlider;
    /// The lit stars, from the left.
    std::vector<Ref<GameObject>> _stars;
    Ref<RateUs> _rateUs;
    std::string _placement;
    std::optional<foundation::UIViewEventsHandler> _viewEventsHandler;

    ENGINE_COMPONENT(UIRateUsView, (Component), (_view, _rateButton, _closeButtons, _rateSlider, _stars))
};

} // namespace services
