/*
 * Enabling starts a routine that copies the rotation frame after frame until disabling stops it;
 * with either reference empty, no routine is started.
 */
#include "foundation/objects/sync_transform_positions.h"

namespace foundation {

ENGINE_REGISTER(SyncTransformPositions)

void SyncTransformPositions::OnEnable() {
    if (_sourceTransform && _destinationTransform) _sync = StartRoutine(SyncRoutine());
}

Routine SyncTransformPositions::SyncRoutine() {
    co_await NextFrame();
    while (true) {
        co_await EndOfFrame();
        _destinationTransform->SetRotation(_sourceTransform->Rotation());
    }
}

} // namespace foundation
