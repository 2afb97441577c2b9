#pragma once

#include "prelude.h"

namespace engine {
class UIView;
}

namespace foundation {

/// The four moments of one view's life as plain events, for as long as the handler exists.
class UIViewEventsHandler final : public Object {
public:
    Event<> ShowStarted;
    Event<> ShowFinished;
    Event<> HideStarted;
    Event<> HideFinished;

    explicit UIViewEventsHandler(UIView& view);
    ~UIViewEventsHandler() override;

private:
    Ref<UIView> _view;
};

} // namespace foundation
