/*
 * Gives usable objects a set of hooks: the raycast ones follow the player's look, the interaction
 * ones follow the use from start to end. Progress runs from the start and falls back to 0 at the
 * end.
 */
#pragma once

#include <string>

#include "engine/scene/authored_event.h"
#include "framework/events/value.h"

namespace framework {

class Humanoid;

/// Base of everything that the player can look at and use.
class InteractiveObject : public Component {
public:
    /// Seconds that the interaction has been held.
    Value<float> InteractionProgress;
    Value<std::string> InteractionText;

    bool InteractionEnabled() const { return m_InteractionEnabled; }
    // PlayerInteraction reads this when the look moves onto the object, and keeps that answer
    // while the look stays there.
    void SetInteractionEnabled(bool isEnabled) { m_InteractionEnabled = isEnabled; }

    virtual void OnRaycastStart(Humanoid&) {}
    virtual void OnRaycastUpdate(Humanoid&) {}
    virtual void OnRaycastEnd(Humanoid&) {}
    // An override must call this one, or OnInteractionUpdate measures from an old start time.
    virtual void OnInteractionStart(Humanoid& humanoid);
    virtual void OnInteractionUpdate(Humanoid&) { InteractionProgress.Set(Time::Now() - m_InteractStart); }
    virtual void OnInteractionEnd(Humanoid&) { InteractionProgress.Set(0); }

protected:
    // The authored text is only the first value; subclasses may set InteractionText afterwards.
    void OnCreate() override { InteractionText.Set(m_InteractionText); }

private:
    bool m_InteractionEnabled = true;
    std::string m_InteractionText;
    AuthoredEvent m_InteractionEvent;

    float m_InteractStart = 0;

    ENGINE_COMPONENT(InteractiveObject, (Component), (m_InteractionEnabled, m_InteractionText, m_InteractionEvent))
};

} // namespace framework
