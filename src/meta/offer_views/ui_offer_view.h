#pragma once

#include <string>
#include <vector>

#include "engine/ui/views/ui_view.h"
#include "foundation/views/ui_view_events_handler.h"
#include "meta/offers/offer_type.h"
#include "prelude.h"

namespace engine {
class Button;
}

namespace meta {

/// Base of the offer screens. Closing one does not hide it: whoever opened it does that.
class UIOfferView : public Component {
public:
    Event<> Closed;

    const std::string& Type() const { return _type.Name(); }
    EViewState VisibilityState() const { return _view->State(); }

    /// The callback replaces any earlier one, and is dropped if the screen is hidden without being closed.
    virtual void ShowView(Callback<> closedCallback = {});
    virtual void CloseView();
    void HideView() { _view->Hide(); }

protected:
    /// At creation and at destruction.
    virtual void Initialize();
    virtual void Deinitialize();
    /// True as a showing starts, false once the screen is hidden. Named apart from the component's own SetEnabled,
    /// which switches its callbacks.
    virtual void SetOfferEnabled(bool isEnabled) = 0;
    /// Does nothing unless the screen is fully shown.
    void CloseAfter(float seconds);

private:
    void OnCreate() final { Initialize(); }
    void OnDestroy() final { Deinitialize(); }
    void OnHideFinished();
    Routine CloseRoutine(float seconds);

    Ref<UIView> _view;
    meta::OfferType _type;
    std::vector<Ref<Button>> _closeButtons;
    std::optional<foundation::UIViewEventsHandler> _viewEventsHandler;
    Callback<> _closedCallback;
    RoutineHandle _closeViewRoutine;

    ENGINE_COMPONENT(UIOfferView, (Component), (_view, _type, _closeButtons))
};

} // namespace meta
