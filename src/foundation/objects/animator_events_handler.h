#pragma once

#include "prelude.h"

namespace foundation {

/// Passes on the events of the clips that the animator beside it plays.
class AnimatorEventsHandler final : public Component {
public:
    Event<int> IntReceived;
    Event<float> FloatReceived;
    Event<std::string_view> StringReceived;

    void SendInt(int value) { IntReceived(value); }
    void SendFloat(float value) { FloatReceived(value); }
    void SendString(std::string_view value) { StringReceived(value); }

private:
    void OnCreate() override;

    ENGINE_COMPONENT(AnimatorEventsHandler, (Component), ())
};

} // namespace foundation
