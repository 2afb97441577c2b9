#pragma once

#include "prelude.h"

namespace enemies {

/// Holds where a body should go and how it should face; a subclass takes it there.
class TargetMover : public Component {
public:
    enum class Mode {
        /// Walks to the target position, facing it.
        Towards,
        /// Stands, facing the target rotation.
        Exact,
    };

    Vector3 CurrentTargetPosition() const { return _targetPosition; }
    Quaternion CurrentTargetRotation() const { return _targetRotation; }
    bool IsTargetSet() const { return _isTargetSet; }
    Mode CurrentMode() const { return _mode; }

    void SetTargetPosition(Vector3 position) {
        _targetPosition = position;
        _isTargetSet = true;
    }
    void ResetTarget() { _isTargetSet = false; }
    void SetTargetRotation(Quaternion rotation) { _targetRotation = rotation; }
    void SetMode(Mode mode) { _mode = mode; }

private:
    Vector3 _targetPosition = Math::Zero;
    Quaternion _targetRotation = Math::Identity;
    bool _isTargetSet = false;
    Mode _mode = Mode::Towards;

    ENGINE_COMPONENT(TargetMover, (Component), ())
};

} // namespace enemies
