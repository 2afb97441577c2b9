#pragma once

#include "prelude.h"

namespace foundation {

/// Tells of a press that follows another closely, unless it is on the interface.
class DoubleTapHandler final : public Component {
public:
    Event<> DoubleTapDetected;

    bool IsThresholdTimeNotOver() const { return Time::RealNow() - _firstTapTimestamp <= _doubleTapThreshold; }

private:
    void OnUpdate() override;

    /// In real seconds.
    float _doubleTapThreshold = 0.1f;
    double _firstTapTimestamp = 0;

    ENGINE_COMPONENT(DoubleTapHandler, (Component), (_doubleTapThreshold))
};

} // namespace foundation
