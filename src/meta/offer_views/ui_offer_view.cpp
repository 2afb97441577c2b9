#include "meta/offer_views/ui_offer_view.h"

#include <utility>

#include "engine/ui/widgets/button.h"
#include "foundation/views/ui_buttons_extensions.h"

namespace meta {

void UIOfferView::Initialize() {
    foundation::UIButtonsExtensions::SubscribeButtonClick(_closeButtons, this, &UIOfferView::CloseView);
    _viewEventsHandler.emplace(*_view);
    _viewEventsHandler->ShowStarted.Add(this, [this] {
        // A screen turned round while hiding never finishes hiding, and would close itself in its new showing.
        _closeViewRoutine.Stop();
        SetOfferEnabled(true);
    });
    _viewEventsHandler->HideFinished.Add(this, &UIOfferView::OnHideFinished);
}

void UIOfferView::Deinitialize() {
    for (const Ref<Button>& button : _closeButtons) {
        if (button) button->Clicked.RemoveAll(this);
    }
    _viewEventsHandler.reset();
}

void UIOfferView::ShowView(Callback<> closedCallback) {
    _view->Show();
    _closedCallback = std::move(closedCallback);
}

void UIOfferView::CloseView() {
    // Closed by hand while the delayed close waits, the screen must not close a second time, which would fire the
    // back signal once more.
    _closeViewRoutine.Stop();
    Closed();
    std::exchange(_closedCallback, nullptr)();
}

void UIOfferView::OnHideFinished() {
    _closeViewRoutine.Stop();
    SetOfferEnabled(false);
    _closedCallback = nullptr;
}

void UIOfferView::CloseAfter(float seconds) {
    if (_view->IsVisible()) _closeViewRoutine = StartRoutine(CloseRoutine(seconds));
}

Routine UIOfferView::CloseRoutine(float seconds) {
    co_await Seconds(seconds);
    _closeViewRoutine = {};
    CloseView();
}

} // namespace meta
