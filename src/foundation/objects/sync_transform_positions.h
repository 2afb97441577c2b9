#pragma once

#include "prelude.h"

namespace foundation {

/// Gives one transform the rotation of another (not its position) at the end of each frame.
class SyncTransformPositions final : public Component {
private:
    void OnEnable() override;
    void OnDisable() override { _sync.Stop(); }

    Routine SyncRoutine();

    Ref<Transform> _sourceTransform;
    Ref<Transform> _destinationTransform;
    RoutineHandle _sync;

    ENGINE_COMPONENT(SyncTransformPositions, (Component), (_sourceTransform, _destinationTransform))
};

} // namespace foundation
