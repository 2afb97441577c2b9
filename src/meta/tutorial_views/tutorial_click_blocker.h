#pragma once

#include <vector>

#include "engine/ui/pointer/pointer_event.h"
#include "prelude.h"

namespace meta {

class TutorialStepSystem;

/// Takes every touch, and passes on those that land on an element of the current step.
class TutorialClickBlocker final : public Component,
                                   public IPointerDownHandler,
                                   public IPointerUpHandler,
                                   public IPointerClickHandler,
                                   public IPointerRelay {
public:
    void Construct(TutorialStepSystem& stepSystem);

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;
    std::vector<Ref<GameObject>> RelayedAt(Vector2 point) const override;

private:
    /// The handlers of one kind, pointer-down or click, that the event may reach.
    template <class Handler>
    std::vector<Ref<Handler>> FilterEventData(const PointerEvent& event) const;

    Ref<TutorialStepSystem> _stepSystem;
    std::vector<Ref<IPointerDownHandler>> _pointerDownHandlers;

    ENGINE_COMPONENT(TutorialClickBlocker, (Component), ())
};

} // namespace meta
